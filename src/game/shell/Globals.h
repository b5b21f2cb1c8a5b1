#pragma once

#include <filesystem>
#include <string>

#include "engine/app/Math.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The game's tuning values and a few run-time flags. Scripts can assign any of them through the Lua global "Globals",
/// so read them when they are needed, and never into another static. Times are seconds and lengths world units.
struct Globals {
    /// The read-only folder that holds the game's data scripts.
    static std::filesystem::path AssetPath();

    static std::string GAME_ID;
    static std::string GAME_VERSION;
    static inline bool DEBUG = false;
    static inline bool ISDEVELOPER = false; ///< Developer mode; never stored.
    static inline bool AUTOPLAY = false; ///< The bot logic drives the local racer.
    static inline bool IsOnline = false; ///< The backend answered the last probe.
    static std::string BUNDLE_ID; ///< Set by the boot.
    static std::string APP_VERSION; ///< Set by the boot.
    static double TIME_ENTERED_BACKGROUND; ///< Seconds since 1970.
    
    // Links, from the deployment's settings.
    static std::string GAME_WEBSITE;
    static std::string GAME_WEBSITE_POLICY;
    static std::string RATE_GAME_URL;
    static std::string STORE_URL;
    static std::string STORE_URL_IOS;
    static std::string STORE_URL_ANDROID;
    static std::string FB_APP_ID;
    
    // Limits and features.
    static inline int DAILY_QUEST_DAY_DURATION = 22; ///< Hours.
    static inline int MAX_GAMECENTER_RETRY_COUNT = 30;
    static inline int RATEUS_MAX_POPUPS = 1;
    static inline int RATEUS_AT_RACE_NUM = 20;
    static inline int RACES_TO_UNLOCK_LEAGUES = 5;
    static inline int SHOW_USERNAME_CHANGE_AFTER_X_GAMES = 1;
    static inline int MAX_WEAPON_SLOTS = 3;
    static inline bool ENABLE_VOICEOVERS = true;
    static inline bool ENABLE_PROMO_CODES = false;
    static inline int MAX_CHAT_MESSAGE_LENGTH = 1500;
    static inline int MAX_USER_DEVICE_CHAT_LOG = 50;
    static inline bool SHOW_PROMOTIONS_PREVIEW = false;
    static inline float CARD_CHANCE_NORMAL = 70; ///< Percent, like the next two.
    static inline float CARD_CHANCE_RARE = 20;
    static inline float CARD_CHANCE_LEGENDARY = 10;
    static std::string DEFAULT_CHARACTER_INVENTORY; ///< A new player's hero.
    static std::string DEFAULT_CHARACTER_PET;
    static inline float STARS_TO_SUMMON_PET = 55;
    static inline int MAX_LEVEL = 999;
    static inline int MAX_LEAGUE_ID = 21;
    static inline int MAX_LEAGUE_POINTS = 999999;
    static inline int MAX_LEAGUE_PLACE = 100;
    static inline int MAX_RACE_CARDS = 3;
    
    // The application's timing.
    static inline float START_LOGO_SHOW_TIME = 3;
    static inline float DEVICE_LOW_END_TIME_THRESHOLD = 5; ///< A slower start marks a low-end device.
    static inline float TIME_BACKGROUND_TOO_LONG = 180; ///< After a longer absence the game reloads.
    static inline float REQUESTS_NOTIFICATIONS_POLL_TIME = 1;
    static inline float STATUS_POLL_TIME = 10;
    static inline float CONNECTION_POLL_TIME = 5;
    static inline float MIN_TUTORIAL_DIALOG_TIME = 2;
    
    // Tags and layers of scene objects.
    static std::string TAG_PLAYERS;
    static std::string TAG_TRIGGER;
    static std::string TAG_COLLECTABLES;
    static std::string TAG_GROUND;
    static std::string TAG_DECORATION;
    static std::string TAG_WEAPON_DROPPED;
    static std::string TAG_WEAPON;
    static std::string TAG_WISP;
    static std::string LAYER_NAME_PLAYER;
    static std::string LAYER_NAME_LEVEL;
    static std::string LAYER_NAME_GROUND;
    static std::string LAYER_NAME_OBSTACLE;
    static std::string LAYER_NAME_COLLECTABLE;
    static std::string LAYER_NAME_DECORATIONS;
    static std::string LAYER_SHOP_CHARACTER;
    
    // Racers and levels.
    static inline float GLOBAL_TOP_SPEED = 20;
    static inline float CHARACTER_RADIUS = 0.6f;
    static inline Vec3 CHARACTER_BOUNDS_SIZE = {1.2f,2.8f,1.2f};
    static inline float LEVEL_MIN_Y = -80; ///< A racer below this has fallen out of the level.
    static inline int LEVEL_SEGMENT_NUM = 6;
    static inline float LEVEL_LENGTH = 600;
    static inline float OBSTACLES_RESPAWN_TIME = 2.5f;
    static inline float ROTATION_OFFSET = 10;
    static inline float SCALE_OFFSET = 0.12f;
    static inline int ORDER_OBSTACLES = 50;
    static inline int ORDER_DECORATIONS = 25;
    static inline int ORDER_GROUND = 35;
    static inline int DEPTH_RANGE_PER_VIRTUAL_LAYER = 500; ///< The sorting orders that one racer's sprites may use.
    
    // The race camera: half its height, and how quickly its position and its size follow, in each phase.
    static inline float CAMERA_SIZE_START = 9;
    static inline float CAMERA_SIZE_RACE = 7.68f;
    static inline float CAMERA_SIZE_FINISH = 9;
    static inline float CAMERA_BOTTOM_PADDING = 2;
    static inline float CAMERA_ASPECT = 1.3333334f; ///< The reference for scaling the backgrounds.
    static inline float CAMERA_SPEED_START = 0.5f;
    static inline float CAMERA_SPEED_RACE = 0.01f;
    static inline float CAMERA_SPEED_FINISH = 2;
    static inline float CAMERA_SIZE_SPEED_START = 2;
    static inline float CAMERA_SIZE_SPEED_RACE = 0.1f;
    static inline float CAMERA_SIZE_SPEED_FINISH = 0.3f;
    
    // Rooms, the lobby and bots.
    static inline bool PHOTON_ALWAYS_OFFLINE = false; ///< Set when the room service is full, until the next reload.
    static inline float NETWORK_TIME_UPDATE_POSITION_RATE = 0.1f;
    static inline float NETWORK_TIME_SERVER_SYNC_RATE = 3;
    static inline int NETWORK_AVERAGE_PING_COUNT = 10;
    static inline float NETWORK_HEARTBEAT_TIME = 1;
    static inline float NETWORK_CLIENT_TIMEOUT = 12;
    static inline float NETWORK_IN_BACKGROUND_TIMEOUT = 5;
    static inline float NETWORK_MASTER_CLIENT_TIMEOUT = 2; ///< Raised while a level loads.
    static inline int NETWORK_SLOW_PING = 280; ///< Milliseconds.
    static inline int MAX_PLAYERS = 4;
    static inline int TIME_COUNTDOWN = 3; ///< Steps of the start light.
    static inline float TIME_TO_WAIT_IN_LOBBY_MIN = 5;
    static inline float TIME_TO_WAIT_IN_LOBBY_MAX = 10;
    static inline bool BOTS_USE = true;
    static inline float BOTS_JOIN_MINTIME = 1.5f;
    static inline float BOTS_JOIN_MAXTIME = 3.5f;
    static inline float BOTS_ROLL_CHANCE = 0.5f;
    static inline float BOTS_WORLD_VOTE_CHANCE = 0.33f;
    static inline float LOBBY_ROLL_TIME = 5;
    static inline float RACE_TIMEOUT_AFTER_FINISH = 15;
    static inline int LOBBY_NUM_ROLLS = 3;
    static inline float LOBBY_FRIEND_LIST_AUTO_REFRESH = 3;
    static inline bool ENABLE_LOBBY_AUTO_REFRESH = true;
    
    // Folders of content that is loaded by path. Only some end in a slash.
    static std::string PATH_LEVEL_PREFABS;
    static std::string PATH_LEVEL;
    static std::string PATH_LEVEL_SEGMENTS;
    static std::string PATH_LEVEL_SEGMENTS_SPECIAL;
    static std::string PATH_LEVEL_TEXTURES;
    static std::string PATH_EDITOR_SEGMENTS_PREFABS_DIR;
    static std::string PATH_EDITOR_SEGMENTS_SPECIAL_PREFABS_DIR;
    static std::string PATH_EDITOR_SEGMENTS_MESHES_DIR;
    static std::string PATH_BAKED_SEGMENTS_PREFABS_DIR;
    static std::string PATH_BAKED_SEGMENTS_MESHES_DIR;
    static std::string PATH_CHARACTER_INVENTORY;
    static std::string PATH_CHARACTER_INVENTORY_ITEMS;
    static std::string PATH_CHARACTER_INVENTORY_TEXTURE_PARTS;
    static std::string PATH_CHARACTER_FACES;
    static std::string PATH_CHARACTER_SKINS;
    static std::string PATH_SOUND_SETS;
    static std::string PATH_AUDIO;
    static std::string PATH_PREFABS_UI_SETTINGS;
    static std::string PATH_PREFABS_UI_LEADERBOARDS;
    static std::string PATH_UI_SPRITES_PATH;
};

} // namespace Trevalon
