-- How the parts of a level are drawn.
local look = {}

-- Racers are drawn up to 2500 orders back, and the whole level is behind them.
local BASE = -4000
local ORDERS = {
  wall = 0, large = 10, water = 12, medium = 15, small = 20, xsmall = 25, sunken = 30, ground = 35, prop = 40,
  obstacle = 50, pickup = 70,
}

function look.order(depth, nudge)
  return BASE + ORDERS[depth] + (nudge or 0)
end

function look.sprite(id, depth, nudge)
  return SpriteRenderer { sprite = id, sortingOrder = look.order(depth, nudge) }
end

--- Swings for ever between how the object stands and `to`.
function look.sway(kind, to, seconds)
  return TweenAnimation { kind = kind, to = to, seconds = seconds, ease = "InOutSine", loops = -1, yoyo = true }
end

function look.spin(degrees_per_step)
  return ZRotate { rotation = { 0, 0, degrees_per_step } }
end

return look
