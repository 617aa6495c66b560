#include "nfe/model/fuso_horario.h"

#include <utility>

#include "foundation/erros.h"
#include "foundation/relogio.h"

namespace {
using Modo = TTimeZoneModoDeteccao;

// A date-time compared as written, whatever zone it carries.
using MomentoFuso = std::pair<QDate, QTime>;
MomentoFuso ComoEscrito(const QDateTime& d) { return {d.date(), d.time()}; }

QDate DomingoNoDiaOuDepois(QDate dia) { return dia.addDays((7 - dia.dayOfWeek()) % 7); }

QDate PascoaFuso(int ano) {
  const int a = ano % 19;
  const int d = (19 * a + 24) % 30;
  const int e = (2 * (ano % 4) + 4 * (ano % 7) + 6 * d + 5) % 7;
  return d + e > 9 ? QDate(ano, 4, d + e - 9) : QDate(ano, 3, d + e + 22);
}

// Summer time began on the third Sunday of October until 2017, then on the
// first Sunday of November.
QDate InicioVerao(int ano) {
  return ano < 2018 ? DomingoNoDiaOuDepois(QDate(ano, 10, 1)).addDays(14) : DomingoNoDiaOuDepois(QDate(ano, 11, 1));
}

// It ended on the third Sunday of February, a week later when that Sunday was
// Carnival's (Easter minus 49 days).
QDate FimVerao(int ano) {
  const QDate terceiro = DomingoNoDiaOuDepois(QDate(ano, 2, 1)).addDays(14);
  return terceiro == PascoaFuso(ano).addDays(-49) ? terceiro.addDays(7) : terceiro;
}

// The season that ended on 2019-02-17 was the last: the country abolished
// summer time in 2019.
constexpr int UltimoInicioVerao = 2018;

const QString EstadosComVerao = QStringLiteral(".MT.MS.GO.MG.ES.RJ.SP.PR.SC.RS.DF.");

struct FusoEstado {
  const char* ufs;
  const char* padrao;
  const char* verao;
};
constexpr FusoEstado FusosEstados[] = {
    {".AM.RR.RO.MT.MS.", "-04:00", "-03:00"},
    {".AP.PA.MA.PI.TO.GO.CE.RN.PB.PE.AL.SE.BA.MG.ES.RJ.SP.PR.SC.RS.DF.", "-03:00", "-02:00"},
    {".AC.", "-05:00", "-05:00"},
};

QString FusoPorEstado(QString uf, const QDateTime& dataHora) {
  if (uf.isEmpty() || uf == u"90" || uf == u"91") uf = QStringLiteral("DF");
  for (const FusoEstado& f : FusosEstados) {
    if (uf.size() != 2 || !QString::fromLatin1(f.ufs).contains(u'.' + uf + u'.')) continue;
    return QString::fromLatin1(VerificarHorarioVerao(uf, dataHora) ? f.verao : f.padrao);
  }
  return QStringLiteral("-03:00");
}

QString FormatarDeslocamento(int segundos) {
  const QChar sinal = segundos < 0 ? u'-' : u'+';
  const int minutos = std::abs(segundos) / 60;
  return sinal + QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QChar(u'0')).arg(minutos % 60, 2, 10, QChar(u'0'));
}

// Characters de..de+1 (0-based) as an integer, -99 when they are not one.
int ParteNumericaFuso(const QString& texto, int de) {
  bool ok = false;
  const int n = texto.mid(de, 2).toInt(&ok);
  return ok ? n : -99;
}

void ConferirTextoFuso(const QString& t) {
  const QString exemplo = QStringLiteral(" Ex: -03:00");
  if (t.size() != 6) throw tMeuErro(QStringLiteral("Tamanho de TimeZone deve ser 6.") + exemplo);
  if (t[0] != u'+' && t[0] != u'-') throw tMeuErro(QStringLiteral("Primeiro caractere deve ser \"+,-\".") + exemplo);
  if (t[3] != u':') throw tMeuErro(QStringLiteral("Quarto caractere deve ser \":\".") + exemplo);
  const int hora = ParteNumericaFuso(t, 1);
  if (hora < -11 || hora > 14) throw tMeuErro(QStringLiteral("Hora deve estar entre -11 a +14.") + exemplo);
  const int minuto = ParteNumericaFuso(t, 4);
  if (minuto < 0 || minuto > 59) throw tMeuErro(QStringLiteral("Minuto deve estar entre 0 a 59.") + exemplo);
}
}  // namespace

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao modo) {
  if (modo == modo_) return;
  modo_ = modo;
  if (modo_ != Modo::tzManual)
    texto_.clear();
  else if (texto_.isEmpty())
    texto_ = RetornaFusoHorarioSistema();
}

void TTimeZoneConf::SetTimeZoneStr(const QString& texto) {
  if (texto == texto_) return;
  if (modo_ != Modo::tzManual) {
    texto_.clear();
    return;
  }
  if (texto.trimmed().isEmpty()) {
    texto_ = RetornaFusoHorarioSistema();
    return;
  }
  ConferirTextoFuso(texto);
  texto_ = texto;
}

void TTimeZoneConf::Assign(const TTimeZoneConf& origem) {
  modo_ = origem.modo_;
  texto_ = origem.texto_;
}

TTimeZoneConf& PegarTimeZoneConf() {
  static TTimeZoneConf conf;
  return conf;
}

QString RetornaFusoHorarioSistema() { return FormatarDeslocamento(Relogio::Agora().toLocalTime().offsetFromUtc()); }

QString RetornaFusoHorarioUF(const QString& uf, const QDateTime& dataHora) {
  const TTimeZoneConf& conf = PegarTimeZoneConf();
  switch (conf.ModoDeteccao()) {
    case Modo::tzSistema: return RetornaFusoHorarioSistema();
    case Modo::tzPCN: return FusoPorEstado(uf, dataHora);
    case Modo::tzManual: return conf.TimeZoneStr();
  }
  return {};
}

bool VerificarHorarioVerao(const QString& uf, const QDateTime& dataHora) {
  if (uf.isEmpty() || !EstadosComVerao.contains(uf)) return false;
  const QDate dia = dataHora.date();
  const int inicioTemporada = dia.month() >= 10 ? dia.year() : dia.year() - 1;
  if (inicioTemporada > UltimoInicioVerao) return false;
  const MomentoFuso momento = ComoEscrito(dataHora);
  return MomentoFuso{InicioVerao(inicioTemporada), QTime(0, 0)} <= momento &&
         momento <= MomentoFuso{FimVerao(inicioTemporada + 1), QTime(0, 0)};
}
