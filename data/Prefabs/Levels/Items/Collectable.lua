-- One racer's own pick-up; see CollectablePlaceholder.
return object "Collectable" { BoxCollider { isTrigger = true }, Collectable {} }
