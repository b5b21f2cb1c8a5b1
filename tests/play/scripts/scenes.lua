-- Works the controls of the scene `args.scene` and checks what it shows. `--arg shots=FOLDER` keeps a picture.

local function logs(line) wait_until(function() return logged(line) > 0 end, 20, line) end
local function holds(label, part) assert(text(label):find(part, 1, true), label .. " lacks " .. part .. ": " .. text(label)) end
local function place(path) return table.unpack(find(path).transform.worldPosition) end
local function near(a, b) return math.abs(a - b) < 0.05 end
local function ready() wait_until(function() return find("Subject") end, 20, "the bench") wait(0.1) end

--- Checks that the line comes no more.
local function ceases(line)
  local before = logged(line)
  wait(3)
  assert(before > 0 and logged(line) == before, line)
end

local function fill(field, typed) tap(field) type_text(typed) end

local scenes = {}

function scenes.Test_GameEvent() logs("Event Test ENDED") ceases("Custom Data for PetEvent: WOLF") end
function scenes.Test_EventSystem() tap("Button_Try") tap("Toggle") fill("Input", "abc") holds("Typed", "abc") end
function scenes.Test_Timer() wait(1) assert(find("Subject").childCount == 1) wait(3) assert(find("Subject").childCount == 0) end
function scenes.Test_StackTest() logs("Flow broken due to: ") assert(logged("DONE") == 0) end
function scenes.Test_Particles() wait(5) end
function scenes.Test_NetworkRequest() wait(2) end
function scenes.Test_Views() holds("Text_Message", "empty") end
function scenes.Test_Lua() wait(2) holds("Enemies", "Yeti: 300 health") assert(logged("The backend is") == 1) end
function scenes.Test_Tween() wait(3) local x, y = place("Subject") assert(near(x, 5) and near(y, -2)) end
function scenes.Test_GameNotification() key("F1") wait(1.5) assert(find("NotificationScreenCenter").childCount > 0) wait(5) end
function scenes.Test_Heatmap() ready() tap_at(0.5, 0.2) right_click() logs("Data uploaded") wait(1) end
function scenes.Test_Cache() assert(find("CharacterRig/bone_head/head")) end
function scenes.Test_CharactrerStructure() wait(3) assert(find("CharacterRig/bone_head/head")) end
function scenes.Test_Achievements() wait_screen("Achievements") wait(1) end
function scenes.Test_DailyQuests() logs("Finished a race") key("1") logs("NEW EASY QUEST: ") end
function scenes.Test_ShieldParticle() wait(3) assert(place("LocalPlayer") > 20 and place("RaceCamera") > 20) end

function scenes.Test_AssetPool()
  wait(5.5)
  local collected = seen("TARGET_COLLECTABLE_STAR")
  wait(2)
  assert(collected > 10 and seen("TARGET_COLLECTABLE_STAR") == collected)
  wait(1)
  assert(seen("TARGET_COLLECTABLE_STAR") > collected and find("PickCoin"))
end

function scenes.Test_JobManager()
  logs("Task2 End")
  key("A") logs("Looping Task..")
  key("A") ceases("Looping Task..")
end

function scenes.AudioTest()
  tap("Button_Play") key("F1") key("F2") tap("Mute") wait(0.5) tap("Mute") tap("Button_Stop")
end

function scenes.Test_CharacterAnimationStates()
  local _, standing = place("bone_head")
  for _, state in ipairs { "1", "2", "4", "5", "3" } do key(state) wait(1) end
  local _, lying = place("bone_head")
  assert(lying < standing - 0.3, "the dead should lie down: " .. lying .. ", " .. standing)
end

function scenes.Test_Economy()
  key("F1") key("F2") logs("Purchase Failed: CAN_NOT_AFFORD")
  key("F1") key("F2") logs("Purchase Completed: potion amount: 1")
  assert(text("Text_Diamonds") == "5")
end

function scenes.Test_LevelSegments()
  key("F1") key("F1")
  assert(find("Subject").childCount == 1 and find("Subject/Level/EndSegment"))
end

function scenes.Test_PlayerRanks()
  ready()
  key("F1")
  fill("gameCount", "3") tap("finishBtn")
  assert(logged("Simulating Race...") == 0, "the place is missing")
  fill("finishedPlace", "1") tap("finishBtn")
  logs("Success")
  assert(class("User").Current.xp > 0)
end

function scenes.Test_Skills()
  logs("Room joined")
  wait_event("ON_USE_WEAPON_PRESSURE_MINE", 5)
  wait_event("ON_JUMP", 5)
  wait(5)
end

function scenes.LuaFrameworkDemo()
  local enemies = text("Left"):match("Enemy: .*")
  holds("Left", "myIntArray: {1, 2, 3}")
  holds("Left", "    fire: {Power: 80, Cooldown: 4.5},\n    bite: ")
  holds("Right", enemies)
  holds("Right", "Result:\n{Power: 5, Cooldown: 3.2}")
end

function scenes.ScreenshotRecorder() key("S") logs("shot.png") end

function scenes.PlayTestSegment()
  key("R")
  wait(1.5)
  assert(find("Level").childCount == 12, "the start, ten copies and the end, built once")
  key("A")
  wait(1)
  key("P")
  wait(1)
  local racer, camera = place("LocalPlayer"), place("RaceCamera")
  key("Right") key("-")
  wait(1)
  assert(near(place("LocalPlayer"), racer) and near(place("RaceCamera"), camera + 1))
  assert(components("Camera")[1].orthographicSize > 12)
  key("R")
  assert(place("LocalPlayer") < racer - 5)
  key("S") key("D") key("D")
  wait(4)
  if args.shots then screenshot(args.shots .. "/PlayTestSegment-bots.png") end
  wait_until(function() return seen("PLAYER_REACHED_PLATFORM") == 3 end, 150, "three bots on the podium")
end

wait(0.2)
assert(scenes[args.scene], "Add the scene " .. args.scene .. " to this script")()
if args.shots then screenshot(args.shots .. "/" .. args.scene .. ".png") end
