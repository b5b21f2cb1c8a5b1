-- options: --editor
-- A developer picks a segment and a card, and races with both.
local start = require "start"

local function shot(name)
  if args.shots then screenshot(args.shots .. "/" .. name .. ".png") end
end

local function rows()
  wait(0.1)
  return find("DevRace/Segments").childCount
end

start.to_home()
tap("Shop/Button_Settings")
wait(1)
shot("dev_settings")
tap("UserSettings/ActionBg#8")
wait_screen("DevRace")
wait(1)

tap("Filter")
type_text("nothing")
assert(rows() == 0)
tap("Button_Snow")
assert(rows() > 10, "another world empties the filter")
tap("Button_Jungle")

tap("SlotB")
wait(0.2)
shot("dev_picker")
tap("Skills/Skill#3")
assert(find("SlotB/Icon") and not find("SlotA/Icon") and not find("Picker"))
tap("Button_SetBots")
assert(text("Button_SetBots/Text") == "Equip Player")
tap("Button_ResetCloud")
shot("dev_race")

tap("Filter")
type_text("HURD")
assert(rows() == 1)
tap("Segments/Segment")
wait_event("RACE_STARTED", 30)
wait(2)
shot("dev_racing")
local names = {}
for _, segment in ipairs(components("LevelSegment")) do names[#names + 1] = segment.object.name end
assert(#names > 4)
for i = 2, #names - 1 do assert(names[i] == "Jungle_Hurdles", table.concat(names, ", ")) end
