#pragma once
// A register whose post writes other rows too (the products of a renamed
// unit, the values of an asset's properties): the post and what its
// BeforePost and AfterPost handlers write become one transaction.  It
// begins before the BeforePost handlers set so far and is committed after
// the AfterPost ones; a refusal or a failure on the way rolls it back (at
// once when a handler raises, else as soon as control returns to the event
// loop).  Install it after the form's own handlers.
class TDataSet;

void GravarEmTransacao(TDataSet& ds);
