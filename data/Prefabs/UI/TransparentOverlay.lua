local ui = require "kit.ui"

-- Far larger than any screen, since its parent may be a small panel anywhere on it.
return ui.image "TransparentOverlay" {
  color = "#0d081aa8", size = 6000, blocks = true,
  LayoutElement { ignoreLayout = true },
}
