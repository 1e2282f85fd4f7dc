// How a creature template is put together. Every creature and mount template follows this,
// so that damage, pick-ups, arrows, fighters, machines and other creatures find it.
//
// The root (PetManager::parent) carries everything that is looked up on a struck object:
//  - the creature's rigid body (parentRb2d), its PetManager, its hit-box part, its tag and
//    every collider. Damage, pick-ups and arrows look things up on the struck object alone:
//    a collision's struck object is the one with the body (Contact::object), a trigger's the
//    collider's own object (Contact::collider); with all of it on the root both find it.
//
// The root's children, in this order:
//  - child 0 and child 1: the probe points of the creature's line casts; child 1 is also the
//    aim point that tag searches (fighters, machines, other creatures) measure to;
//  - then the skeleton (or clip player) with its bones, the seat parent2 of a mount, the
//    attack object effect_Fire of the Dragon, Wolf, Saber and Eagle, and the muzzles.
//
// Tags and layers (core/item_tags.h, core/layers.h):
//  - a pet carries its side's fighter tag (kTagPlayerLeft / kTagPlayerRight) on its side's
//    unit layer (kLayerPlayerLeft / kLayerPlayerRight). That is what fighters search
//    (FaceNearestEnemy, the reach cast), what machines aim at and what FindEnemyGame of the
//    other side's creatures collects; a side's own body parts pass through its own pets.
//  - a mount is an item until a fighter takes it: the side's mount tag
//    (ItemTag(PickKind::Mount, left)) on the Item layer, as a placed item is
//    (equipment/placed_item.h). The fighter takes it through a trigger (the tag is read on
//    the collider's object, IDamageableMount on the body's), which a fighter's part can
//    meet only off its own unit layer: Player_L never meets Player_L.
//
// Facing: a tap places a template unrotated and Instantiate replaces the root's rotation,
// so a template's facing lives in its art or in a child, never in the root's rotation. A
// Left template faces +x; a Right template faces -x by its art or by a child's negative x
// scale. FindEnemyGame then turns the root about y toward its target.
//
// Kind, side and tuning (speedMove, Healthy, i, layer, the sounds) are set in the
// template's builder from one table per template, nothing by PetManager's construction.
#pragma once
