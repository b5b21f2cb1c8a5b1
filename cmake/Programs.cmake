set(ALL_LAYERS game platform engine server protocol)
