namespace ui::qt {}
