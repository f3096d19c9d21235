// The one instance of every shared record, holding its initial data.
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

WindowsRecord Windows;
DisplayRecord Display;
CourtRecord Court;
PhysicsRecord Physics;
BallRecord Ball;
ThrowRecord Throw;
SessionRecord Session;
PlayersRecord Players;
SettingsRecord Settings;
MenuRecord Menu;
ArtRecord Art;
