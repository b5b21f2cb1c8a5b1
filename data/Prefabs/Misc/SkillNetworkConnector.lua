-- Each client in a room sends its skills through one of these.
return object "SkillNetworkConnector" { NetworkView {}, SkillNetwork {} }
