-- options: --mount tests/fixtures --scene EngineSample
-- The engine's pieces work together, through the real input path. `--arg shots=FOLDER` keeps pictures.

local function shot(name)
  if args.shots then screenshot(args.shots .. "/" .. name .. ".png") end
end

components("Inventory")[1].Load("dutch")
wait(1.4)
shot("sample_world")
wait(3)
local x, y = table.unpack(find("Runner").transform.position)
assert(x > 20 and x < 22 and y > 2.9 and y < 4, "the runner should have climbed the hill and met the wall: " .. x .. ", " .. y)

assert(#buttons() == 0)
find("Sample").Find("Widgets").active = true
wait(0.1)
assert(can_tap("Widgets/Button_Race") and not can_tap("Button_Locked"))

tap("Music")
assert(not components("Toggle", find("Music"))[1].isOn)

tap("Name")
type_text("Зоя!")
key("Backspace")
key("Return")
assert(components("InputField")[1].text == "Зоя")

assert(not can_tap("Button_Invite9"), "the last row lies below the list's edge")
drag(0.25, 0.65, 0.25, 0.3)
wait(1)
assert(can_tap("Button_Invite9"))
shot("sample_popup")
