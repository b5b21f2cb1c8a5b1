-- How every racer moves, in world units and seconds. Segments are built around these numbers: a jump is 7.2 high and
-- 15 long, and a second one at its top adds 5 to the height.
return {
  JUMP_FORCE = 30,
  DOUBLE_JUMP_FORCE = 25,
  AIRBORN_GRAVITY_ACC = -60,
  MAX_AIR_VELOCITY_DOWN = -60,
  MAX_AIR_VELOCITY_UP = 40,
  HORIZONTAL_SPEED = 15.5,
  DEFLECTION_FORCE = -6, -- downwards, or a racer would stick to the ceiling
}
