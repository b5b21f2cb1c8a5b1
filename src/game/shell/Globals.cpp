/*
 * Gives the shared settings and names of the game their storage and start values, and publishes
 * them to scripts. Most are fixed text, the links and the app id are read from the deployment
 * settings, and two are left for GameBoot::OnCreate to fill. All of this runs during static
 * initialization, before main, so nothing here may throw, and statics of other source files must
 * not rely on these values while they are being built themselves. The members are plain mutable
 * strings, so a write from any place is seen by all readers.
 */
#include "game/shell/Globals.h"

#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/core/DeploymentSettings.h"

namespace Trevalon {
namespace {

using protocol::Settings;

/// This runs before main, where nobody could report an unreadable settings file; its next reader will.
std::string Setting(std::map<std::string, std::string> Settings::*group, const char* name) {
    // An exception that leaves the initializer of a static object ends the program through
    // std::terminate, before any log or dialog could exist. Catching it here lets the game start
    // with the one value empty.
    try {
        // The member pointer picks which map of the settings to search, such as links or keys, so
        // one helper serves both. Using at, and not the index operator, turns an unknown name into
        // an exception and leaves the map alone. The text is returned as a copy, so the globals do
        // not depend on how long the settings object lives.
        return (DeploymentSettings().*group).at(name);
    } catch (const std::exception&) {
        // An unreadable file and a missing name both end here with an empty string. Code that
        // opens one of the links therefore has to be ready for an empty one, and a misspelt name
        // shows up only in that way.
        return {};
    }
}

} // namespace

std::string Globals::GAME_ID = "trevalon_multiplayer";
// A fixed value, separate from APP_VERSION. The update check at start-up uses neither of them: it
// compares whole manifests.
std::string Globals::GAME_VERSION = "0.1";
// This and APP_VERSION are empty until GameBoot::OnCreate sets them, the first from a constant and
// the second from the local manifest. Code that runs earlier reads empty strings.
std::string Globals::BUNDLE_ID;
std::string Globals::APP_VERSION;
// Starts as the moment the program was loaded, not zero. Until the first pause, the background
// checks in GameBoot thus measure the time since launch, where a zero would look like a very long
// stay and could cause a reload. After that, OnApplicationPause overwrites it with UTC seconds.
double Globals::TIME_ENTERED_BACKGROUND = Time::Utc();

// The second argument must match the key in the settings file letter for letter, since the lookup
// is exact. The value is read once at launch, so later changes to the settings do not reach it.
std::string Globals::GAME_WEBSITE = Setting(&Settings::links,"website");
std::string Globals::GAME_WEBSITE_POLICY = Setting(&Settings::links,"privacyPolicy");
std::string Globals::RATE_GAME_URL = Setting(&Settings::links,"rateGame");
// Gets no value here, unlike the two links for the single platforms below, so it stays empty until
// some code assigns it.
std::string Globals::STORE_URL;
std::string Globals::STORE_URL_IOS = Setting(&Settings::links,"storeIOS");
std::string Globals::STORE_URL_ANDROID = Setting(&Settings::links,"storeAndroid");
// Comes from the keys group, while the addresses above come from links. The same name in the wrong
// group would give an empty string.
std::string Globals::FB_APP_ID = Setting(&Settings::keys,"facebookAppId");

std::string Globals::DEFAULT_CHARACTER_INVENTORY = "dutch";
std::string Globals::DEFAULT_CHARACTER_PET = "wolf";

// Tags and layers are matched by their text, so these must equal the names used in the scene and
// prefab data. The member names are no guide to the spelling: TAG_PLAYERS is "Player" in the
// singular, while TAG_TRIGGER is "Triggers" in the plural.
std::string Globals::TAG_PLAYERS = "Player";
std::string Globals::TAG_TRIGGER = "Triggers";
std::string Globals::TAG_COLLECTABLES = "Collectable";
std::string Globals::TAG_GROUND = "LevelGround";
std::string Globals::TAG_DECORATION = "Decorations";
std::string Globals::TAG_WEAPON_DROPPED = "DroppedWeapon";
std::string Globals::TAG_WEAPON = "Weapon";
std::string Globals::TAG_WISP = "Wisp";
// Layers are a separate set of names from the tags, even where the texts agree. "Collectable" and
// "Decorations" occur in both, but the ground is "LevelGround" as a tag and "Ground" as a layer,
// so one cannot stand in for the other.
std::string Globals::LAYER_NAME_PLAYER = "Player";
std::string Globals::LAYER_NAME_LEVEL = "Level";
std::string Globals::LAYER_NAME_GROUND = "Ground";
std::string Globals::LAYER_NAME_OBSTACLE = "Obstacles";
std::string Globals::LAYER_NAME_COLLECTABLE = "Collectable";
std::string Globals::LAYER_NAME_DECORATIONS = "Decorations";
std::string Globals::LAYER_SHOP_CHARACTER = "ShopCharacter";

// Left empty here, so a path joined to it before something assigns it would begin at the root of
// whatever it is joined with.
std::string Globals::PATH_LEVEL_PREFABS;
// The level paths have no slash at the end, so whoever appends a name has to add one:
// "Prefabs/Levels" plus "/" plus the name.
std::string Globals::PATH_LEVEL = "Prefabs/Levels";
std::string Globals::PATH_LEVEL_SEGMENTS = "Prefabs/Levels/Segments";
// Lies inside the folder of the ordinary segments, so a search of that folder that goes into
// subfolders meets the special ones too.
std::string Globals::PATH_LEVEL_SEGMENTS_SPECIAL = "Prefabs/Levels/Segments/Special";
std::string Globals::PATH_LEVEL_TEXTURES = "Textures/Levels";
// The editor paths start at "Assets" and lead to the segments' source folders, apart from the
// baked results below.
std::string Globals::PATH_EDITOR_SEGMENTS_PREFABS_DIR = "Assets/LevelEditor/Level/Segments";
std::string Globals::PATH_EDITOR_SEGMENTS_SPECIAL_PREFABS_DIR = "Assets/LevelEditor/Level/SpecialSegments";
std::string Globals::PATH_EDITOR_SEGMENTS_MESHES_DIR = "Assets/LevelEditor/Levels/Segments/Meshes";
// The baked prefabs are the same place that PATH_LEVEL_SEGMENTS names, seen from the project root:
// "Assets/Resources/" plus "Prefabs/Levels/Segments". Change both together, or the game will look
// for segments where the bake did not put them.
std::string Globals::PATH_BAKED_SEGMENTS_PREFABS_DIR = "Assets/Resources/Prefabs/Levels/Segments";
std::string Globals::PATH_BAKED_SEGMENTS_MESHES_DIR = "Assets/Resources/Prefabs/Levels/Meshes";
// From here to PATH_AUDIO the paths end in a slash, so an item's name is appended directly:
// "Prefabs/Inventory/" plus "dutch" gives "Prefabs/Inventory/dutch". Adding a slash as for the
// level paths would double it.
std::string Globals::PATH_CHARACTER_INVENTORY = "Prefabs/Inventory/";
std::string Globals::PATH_CHARACTER_INVENTORY_ITEMS = "Prefabs/InventoryItems/";
// Unlike its neighbours, this one starts at "Assets" and not inside the resources, so it cannot be
// used in the same way as they are.
std::string Globals::PATH_CHARACTER_INVENTORY_TEXTURE_PARTS = "Assets/Textures/Characters/";
std::string Globals::PATH_CHARACTER_FACES = "Prefabs/Faces/";
std::string Globals::PATH_CHARACTER_SKINS = "Textures/Characters/Skins/";
std::string Globals::PATH_SOUND_SETS = "Audio/SoundSets/";
std::string Globals::PATH_AUDIO = "Audio/";
// The interface paths are again without a slash at the end.
std::string Globals::PATH_PREFABS_UI_SETTINGS = "Prefabs/UI/Settings";
std::string Globals::PATH_PREFABS_UI_LEADERBOARDS = "Prefabs/UI/Leaderboards";
std::string Globals::PATH_UI_SPRITES_PATH = "Data/Sprites";

// Asked anew at each call and not stored as a static, so it does not depend on the content folder
// being known before main.
std::filesystem::path Globals::AssetPath() {
    return Resources::ContentFolder();
}

// The quoted names are what scripts use, so renaming a member in C++ should leave its string
// alone, and a new global stays unknown to scripts until it gets a line here. Fields are
// registered by address, so a value assigned later, such as APP_VERSION, is found in the member
// itself and not in a copy made at registration. AssetPath is a property because it is computed,
// and it is turned from a path into a string on the way out.
REFLECT(Globals)
    .StaticProperty("AssetPath", [] { return Globals::AssetPath().string(); })
    .StaticField("GAME_ID", &Globals::GAME_ID)
    .StaticField("GAME_VERSION", &Globals::GAME_VERSION)
    .StaticField("DEBUG", &Globals::DEBUG)
    .StaticField("ISDEVELOPER", &Globals::ISDEVELOPER)
    .StaticField("AUTOPLAY", &Globals::AUTOPLAY)
    .StaticField("IsOnline", &Globals::IsOnline)
    .StaticField("BUNDLE_ID", &Globals::BUNDLE_ID)
    .StaticField("APP_VERSION", &Globals::APP_VERSION)
    .StaticField("TIME_ENTERED_BACKGROUND", &Globals::TIME_ENTERED_BACKGROUND)
    .StaticField("GAME_WEBSITE", &Globals::GAME_WEBSITE)
    .StaticField("GAME_WEBSITE_POLICY", &Globals::GAME_WEBSITE_POLICY)
    .StaticField("RATE_GAME_URL", &Globals::RATE_GAME_URL)
    .StaticField("STORE_URL", &Globals::STORE_URL)
    .StaticField("STORE_URL_IOS", &Globals::STORE_URL_IOS)
    .StaticField("STORE_URL_ANDROID", &Globals::STORE_URL_ANDROID)
    .StaticField("FB_APP_ID", &Globals::FB_APP_ID)
    .StaticField("DAILY_QUEST_DAY_DURATION", &Globals::DAILY_QUEST_DAY_DURATION)
    .StaticField("MAX_GAMECENTER_RETRY_COUNT", &Globals::MAX_GAMECENTER_RETRY_COUNT)
    .StaticField("RATEUS_MAX_POPUPS", &Globals::RATEUS_MAX_POPUPS)
    .StaticField("RATEUS_AT_RACE_NUM", &Globals::RATEUS_AT_RACE_NUM)
    .StaticField("RACES_TO_UNLOCK_LEAGUES", &Globals::RACES_TO_UNLOCK_LEAGUES)
    .StaticField("SHOW_USERNAME_CHANGE_AFTER_X_GAMES", &Globals::SHOW_USERNAME_CHANGE_AFTER_X_GAMES)
    .StaticField("MAX_WEAPON_SLOTS", &Globals::MAX_WEAPON_SLOTS)
    .StaticField("ENABLE_VOICEOVERS", &Globals::ENABLE_VOICEOVERS)
    .StaticField("ENABLE_PROMO_CODES", &Globals::ENABLE_PROMO_CODES)
    .StaticField("MAX_CHAT_MESSAGE_LENGTH", &Globals::MAX_CHAT_MESSAGE_LENGTH)
    .StaticField("MAX_USER_DEVICE_CHAT_LOG", &Globals::MAX_USER_DEVICE_CHAT_LOG)
    .StaticField("SHOW_PROMOTIONS_PREVIEW", &Globals::SHOW_PROMOTIONS_PREVIEW)
    .StaticField("CARD_CHANCE_NORMAL", &Globals::CARD_CHANCE_NORMAL)
    .StaticField("CARD_CHANCE_RARE", &Globals::CARD_CHANCE_RARE)
    .StaticField("CARD_CHANCE_LEGENDARY", &Globals::CARD_CHANCE_LEGENDARY)
    .StaticField("DEFAULT_CHARACTER_INVENTORY", &Globals::DEFAULT_CHARACTER_INVENTORY)
    .StaticField("DEFAULT_CHARACTER_PET", &Globals::DEFAULT_CHARACTER_PET)
    .StaticField("STARS_TO_SUMMON_PET", &Globals::STARS_TO_SUMMON_PET)
    .StaticField("MAX_LEVEL", &Globals::MAX_LEVEL)
    .StaticField("MAX_LEAGUE_ID", &Globals::MAX_LEAGUE_ID)
    .StaticField("MAX_LEAGUE_POINTS", &Globals::MAX_LEAGUE_POINTS)
    .StaticField("MAX_LEAGUE_PLACE", &Globals::MAX_LEAGUE_PLACE)
    .StaticField("MAX_RACE_CARDS", &Globals::MAX_RACE_CARDS)
    .StaticField("START_LOGO_SHOW_TIME", &Globals::START_LOGO_SHOW_TIME)
    .StaticField("DEVICE_LOW_END_TIME_THRESHOLD", &Globals::DEVICE_LOW_END_TIME_THRESHOLD)
    .StaticField("TIME_BACKGROUND_TOO_LONG", &Globals::TIME_BACKGROUND_TOO_LONG)
    .StaticField("REQUESTS_NOTIFICATIONS_POLL_TIME", &Globals::REQUESTS_NOTIFICATIONS_POLL_TIME)
    .StaticField("STATUS_POLL_TIME", &Globals::STATUS_POLL_TIME)
    .StaticField("CONNECTION_POLL_TIME", &Globals::CONNECTION_POLL_TIME)
    .StaticField("MIN_TUTORIAL_DIALOG_TIME", &Globals::MIN_TUTORIAL_DIALOG_TIME)
    .StaticField("TAG_PLAYERS", &Globals::TAG_PLAYERS)
    .StaticField("TAG_TRIGGER", &Globals::TAG_TRIGGER)
    .StaticField("TAG_COLLECTABLES", &Globals::TAG_COLLECTABLES)
    .StaticField("TAG_GROUND", &Globals::TAG_GROUND)
    .StaticField("TAG_DECORATION", &Globals::TAG_DECORATION)
    .StaticField("TAG_WEAPON_DROPPED", &Globals::TAG_WEAPON_DROPPED)
    .StaticField("TAG_WEAPON", &Globals::TAG_WEAPON)
    .StaticField("TAG_WISP", &Globals::TAG_WISP)
    .StaticField("LAYER_NAME_PLAYER", &Globals::LAYER_NAME_PLAYER)
    .StaticField("LAYER_NAME_LEVEL", &Globals::LAYER_NAME_LEVEL)
    .StaticField("LAYER_NAME_GROUND", &Globals::LAYER_NAME_GROUND)
    .StaticField("LAYER_NAME_OBSTACLE", &Globals::LAYER_NAME_OBSTACLE)
    .StaticField("LAYER_NAME_COLLECTABLE", &Globals::LAYER_NAME_COLLECTABLE)
    .StaticField("LAYER_NAME_DECORATIONS", &Globals::LAYER_NAME_DECORATIONS)
    .StaticField("LAYER_SHOP_CHARACTER", &Globals::LAYER_SHOP_CHARACTER)
    .StaticField("GLOBAL_TOP_SPEED", &Globals::GLOBAL_TOP_SPEED)
    .StaticField("CHARACTER_RADIUS", &Globals::CHARACTER_RADIUS)
    .StaticField("CHARACTER_BOUNDS_SIZE", &Globals::CHARACTER_BOUNDS_SIZE)
    .StaticField("LEVEL_MIN_Y", &Globals::LEVEL_MIN_Y)
    .StaticField("LEVEL_SEGMENT_NUM", &Globals::LEVEL_SEGMENT_NUM)
    .StaticField("LEVEL_LENGTH", &Globals::LEVEL_LENGTH)
    .StaticField("OBSTACLES_RESPAWN_TIME", &Globals::OBSTACLES_RESPAWN_TIME)
    .StaticField("ROTATION_OFFSET", &Globals::ROTATION_OFFSET)
    .StaticField("SCALE_OFFSET", &Globals::SCALE_OFFSET)
    .StaticField("ORDER_OBSTACLES", &Globals::ORDER_OBSTACLES)
    .StaticField("ORDER_DECORATIONS", &Globals::ORDER_DECORATIONS)
    .StaticField("ORDER_GROUND", &Globals::ORDER_GROUND)
    .StaticField("DEPTH_RANGE_PER_VIRTUAL_LAYER", &Globals::DEPTH_RANGE_PER_VIRTUAL_LAYER)
    .StaticField("CAMERA_SIZE_START", &Globals::CAMERA_SIZE_START)
    .StaticField("CAMERA_SIZE_RACE", &Globals::CAMERA_SIZE_RACE)
    .StaticField("CAMERA_SIZE_FINISH", &Globals::CAMERA_SIZE_FINISH)
    .StaticField("CAMERA_BOTTOM_PADDING", &Globals::CAMERA_BOTTOM_PADDING)
    .StaticField("CAMERA_ASPECT", &Globals::CAMERA_ASPECT)
    .StaticField("CAMERA_SPEED_START", &Globals::CAMERA_SPEED_START)
    .StaticField("CAMERA_SPEED_RACE", &Globals::CAMERA_SPEED_RACE)
    .StaticField("CAMERA_SPEED_FINISH", &Globals::CAMERA_SPEED_FINISH)
    .StaticField("CAMERA_SIZE_SPEED_START", &Globals::CAMERA_SIZE_SPEED_START)
    .StaticField("CAMERA_SIZE_SPEED_RACE", &Globals::CAMERA_SIZE_SPEED_RACE)
    .StaticField("CAMERA_SIZE_SPEED_FINISH", &Globals::CAMERA_SIZE_SPEED_FINISH)
    .StaticField("PHOTON_ALWAYS_OFFLINE", &Globals::PHOTON_ALWAYS_OFFLINE)
    .StaticField("NETWORK_TIME_UPDATE_POSITION_RATE", &Globals::NETWORK_TIME_UPDATE_POSITION_RATE)
    .StaticField("NETWORK_TIME_SERVER_SYNC_RATE", &Globals::NETWORK_TIME_SERVER_SYNC_RATE)
    .StaticField("NETWORK_AVERAGE_PING_COUNT", &Globals::NETWORK_AVERAGE_PING_COUNT)
    .StaticField("NETWORK_HEARTBEAT_TIME", &Globals::NETWORK_HEARTBEAT_TIME)
    .StaticField("NETWORK_CLIENT_TIMEOUT", &Globals::NETWORK_CLIENT_TIMEOUT)
    .StaticField("NETWORK_IN_BACKGROUND_TIMEOUT", &Globals::NETWORK_IN_BACKGROUND_TIMEOUT)
    .StaticField("NETWORK_MASTER_CLIENT_TIMEOUT", &Globals::NETWORK_MASTER_CLIENT_TIMEOUT)
    .StaticField("NETWORK_SLOW_PING", &Globals::NETWORK_SLOW_PING)
    .StaticField("MAX_PLAYERS", &Globals::MAX_PLAYERS)
    .StaticField("TIME_COUNTDOWN", &Globals::TIME_COUNTDOWN)
    .StaticField("TIME_TO_WAIT_IN_LOBBY_MIN", &Globals::TIME_TO_WAIT_IN_LOBBY_MIN)
    .StaticField("TIME_TO_WAIT_IN_LOBBY_MAX", &Globals::TIME_TO_WAIT_IN_LOBBY_MAX)
    .StaticField("BOTS_USE", &Globals::BOTS_USE)
    .StaticField("BOTS_JOIN_MINTIME", &Globals::BOTS_JOIN_MINTIME)
    .StaticField("BOTS_JOIN_MAXTIME", &Globals::BOTS_JOIN_MAXTIME)
    .StaticField("BOTS_ROLL_CHANCE", &Globals::BOTS_ROLL_CHANCE)
    .StaticField("BOTS_WORLD_VOTE_CHANCE", &Globals::BOTS_WORLD_VOTE_CHANCE)
    .StaticField("LOBBY_ROLL_TIME", &Globals::LOBBY_ROLL_TIME)
    .StaticField("RACE_TIMEOUT_AFTER_FINISH", &Globals::RACE_TIMEOUT_AFTER_FINISH)
    .StaticField("LOBBY_NUM_ROLLS", &Globals::LOBBY_NUM_ROLLS)
    .StaticField("LOBBY_FRIEND_LIST_AUTO_REFRESH", &Globals::LOBBY_FRIEND_LIST_AUTO_REFRESH)
    .StaticField("ENABLE_LOBBY_AUTO_REFRESH", &Globals::ENABLE_LOBBY_AUTO_REFRESH)
    .StaticField("PATH_LEVEL_PREFABS", &Globals::PATH_LEVEL_PREFABS)
    .StaticField("PATH_LEVEL", &Globals::PATH_LEVEL)
    .StaticField("PATH_LEVEL_SEGMENTS", &Globals::PATH_LEVEL_SEGMENTS)
    .StaticField("PATH_LEVEL_SEGMENTS_SPECIAL", &Globals::PATH_LEVEL_SEGMENTS_SPECIAL)
    .StaticField("PATH_LEVEL_TEXTURES", &Globals::PATH_LEVEL_TEXTURES)
    .StaticField("PATH_EDITOR_SEGMENTS_PREFABS_DIR", &Globals::PATH_EDITOR_SEGMENTS_PREFABS_DIR)
    .StaticField("PATH_EDITOR_SEGMENTS_SPECIAL_PREFABS_DIR", &Globals::PATH_EDITOR_SEGMENTS_SPECIAL_PREFABS_DIR)
    .StaticField("PATH_EDITOR_SEGMENTS_MESHES_DIR", &Globals::PATH_EDITOR_SEGMENTS_MESHES_DIR)
    .StaticField("PATH_BAKED_SEGMENTS_PREFABS_DIR", &Globals::PATH_BAKED_SEGMENTS_PREFABS_DIR)
    .StaticField("PATH_BAKED_SEGMENTS_MESHES_DIR", &Globals::PATH_BAKED_SEGMENTS_MESHES_DIR)
    .StaticField("PATH_CHARACTER_INVENTORY", &Globals::PATH_CHARACTER_INVENTORY)
    .StaticField("PATH_CHARACTER_INVENTORY_ITEMS", &Globals::PATH_CHARACTER_INVENTORY_ITEMS)
    .StaticField("PATH_CHARACTER_INVENTORY_TEXTURE_PARTS", &Globals::PATH_CHARACTER_INVENTORY_TEXTURE_PARTS)
    .StaticField("PATH_CHARACTER_FACES", &Globals::PATH_CHARACTER_FACES)
    .StaticField("PATH_CHARACTER_SKINS", &Globals::PATH_CHARACTER_SKINS)
    .StaticField("PATH_SOUND_SETS", &Globals::PATH_SOUND_SETS)
    .StaticField("PATH_AUDIO", &Globals::PATH_AUDIO)
    .StaticField("PATH_PREFABS_UI_SETTINGS", &Globals::PATH_PREFABS_UI_SETTINGS)
    .StaticField("PATH_PREFABS_UI_LEADERBOARDS", &Globals::PATH_PREFABS_UI_LEADERBOARDS)
    .StaticField("PATH_UI_SPRITES_PATH", &Globals::PATH_UI_SPRITES_PATH);

} // namespace Trevalon
