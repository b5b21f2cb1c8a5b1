wait_until(function() return find("RemotePlayer") end, 60, "the other racer")
announce(args.player, "met")
wait_until(function() return announced("a") and announced("b") end, 60, "the other game")
