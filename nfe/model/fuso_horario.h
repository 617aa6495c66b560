#pragma once
// The UTC offset written after a date-time of the XML: the computer's, the
// one of the document's state (with the Brazilian summer time of the seasons
// that had one), or a fixed text, as the time-zone setting says.
#include <QDateTime>
#include <QString>

enum class TTimeZoneModoDeteccao { tzSistema, tzPCN, tzManual };

class TTimeZoneConf {
public:
  TTimeZoneModoDeteccao ModoDeteccao() const { return modo_; }
  // Leaving tzManual clears the text; entering it with no text takes the
  // computer's current offset.
  void SetModoDeteccao(TTimeZoneModoDeteccao modo);

  const QString& TimeZoneStr() const { return texto_; }
  // Kept only in tzManual (discarded otherwise).  Blank takes the computer's
  // current offset; anything else must read as "-03:00" (sign, hours -11..14,
  // ":", minutes 0..59), else tMeuErro says why and the old text stays.
  void SetTimeZoneStr(const QString& texto);

  // Copies both fields as they are, without the setters' checks.
  void Assign(const TTimeZoneConf& origem);

private:
  TTimeZoneModoDeteccao modo_ = TTimeZoneModoDeteccao::tzSistema;
  QString texto_;
};

// The one setting of the process that the offsets are taken from; the
// configuration copies its own into it (Assign) before a document or message
// is built.
TTimeZoneConf& PegarTimeZoneConf();

// The computer's offset now (Relogio), "+" for zero and east of UTC: "-03:00".
QString RetornaFusoHorarioSistema();
// The offset for a date-time of the state, by the shared setting's mode.
QString RetornaFusoHorarioUF(const QString& uf, const QDateTime& dataHora);
// True when the date-time falls in a summer-time season of a state that had
// summer time.  The seasons ended with the one that closed on 2019-02-17.
bool VerificarHorarioVerao(const QString& uf, const QDateTime& dataHora);
