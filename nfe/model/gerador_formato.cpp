#include "nfe/model/gerador_formato.h"

#include "nfe/model/gerador.h"
#include "nfe/model/validacoes_campos.h"

namespace {
const QDate DataZeroGerador(1899, 12, 30);

QString PreencherZerosGerador(const QString& texto, int min) {
  return texto.size() >= min ? texto : QString(min - texto.size(), u'0') + texto;
}

int CasasDoTipoCampo(TnfTipoCampo tipo) {
  switch (tipo) {
    case TnfTipoCampo::tcDe2: return 2;
    case TnfTipoCampo::tcDe3: return 3;
    case TnfTipoCampo::tcDe4: return 4;
    case TnfTipoCampo::tcDe6: return 6;
    default: return 10;
  }
}

bool ExatoIntegral(const QString& exato) {
  const qsizetype ponto = exato.indexOf(u'.');
  return ponto < 0 || exato.mid(ponto + 1).count(u'0') == exato.size() - ponto - 1;
}

bool ExatoZero(const QString& exato) {
  for (QChar c : exato)
    if (c.isDigit() && c != u'0') return false;
  return true;
}

CampoFormatado FormatarDecimalCampo(TnfTipoCampo tipo, const TValorCampo& valor, int min, int ocorrencias,
                                    const TGeradorOpcoes& opcoes) {
  const QString exato = ValorCampoDecimalExato(valor);
  const int casas = opcoes.SuprimirDecimais && ExatoIntegral(exato) ? 0 : CasasDoTipoCampo(tipo);
  QString texto = ArredondarTextoDecimal(exato, casas);
  texto.replace(u'.', opcoes.DecimalChar);
  return {PreencherZerosGerador(texto, min), ExatoZero(exato) && ocorrencias == 0};
}

CampoFormatado FormatarDataCampo(TnfTipoCampo tipo, const QDateTime& dh) {
  const QDate data = dh.isValid() ? dh.date() : DataZeroGerador;
  const QTime hora = dh.isValid() ? dh.time() : QTime(0, 0);
  const bool dataZero = data == DataZeroGerador;
  const bool horaZero = hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0;
  switch (tipo) {
    case TnfTipoCampo::tcDat: return {data.toString(u"yyyy-MM-dd"), dataZero};
    case TnfTipoCampo::tcDatCFe: return {data.toString(u"yyyyMMdd"), dataZero};
    case TnfTipoCampo::tcDatVcto: return {data.toString(u"dd/MM/yyyy"), dataZero};
    case TnfTipoCampo::tcDatHor: return {data.toString(u"yyyy-MM-dd") + u'T' + hora.toString(u"HH:mm:ss"), dataZero};
    case TnfTipoCampo::tcHor: return {hora.toString(u"HH:mm:ss"), horaZero};
    default: return {hora.toString(u"HHmmss"), horaZero};  // tcHorCFe
  }
}

bool ValorBooleanoCampo(const TValorCampo& valor) {
  if (const bool* b = std::get_if<bool>(&valor)) return *b;
  if (const QString* t = std::get_if<QString>(&valor))
    return t->trimmed().compare(u"true", Qt::CaseInsensitive) == 0 || t->trimmed() == u"1";
  return ValorCampoParaInteiro(valor) != 0;
}
}  // namespace

bool TipoCampoDecimal(TnfTipoCampo tipo) {
  return tipo == TnfTipoCampo::tcDe2 || tipo == TnfTipoCampo::tcDe3 || tipo == TnfTipoCampo::tcDe4 ||
         tipo == TnfTipoCampo::tcDe6 || tipo == TnfTipoCampo::tcDe10;
}

CampoFormatado FormatarValorCampo(TnfTipoCampo tipo, const TValorCampo& valor, int min, int ocorrencias,
                                  const TGeradorOpcoes& opcoes) {
  if (TipoCampoDecimal(tipo)) return FormatarDecimalCampo(tipo, valor, min, ocorrencias, opcoes);
  switch (tipo) {
    case TnfTipoCampo::tcStr: {
      const QString t = ValorCampoParaTexto(valor).trimmed();
      return {t, t.isEmpty()};
    }
    case TnfTipoCampo::tcStrOrig: {
      const QString t = ValorCampoParaTexto(valor);
      return {t, t.isEmpty()};
    }
    case TnfTipoCampo::tcNumStr: {
      const QString t = ValorCampoParaTexto(valor).trimmed();
      return {PreencherZerosGerador(t, min), t.isEmpty()};
    }
    case TnfTipoCampo::tcEsp: {
      const QString t = ValorCampoParaTexto(valor).trimmed();
      // An empty value is the required-field test's business, not a bad one.
      return {t, t.isEmpty(), !t.isEmpty() && !VerificarNumerico(t)};
    }
    case TnfTipoCampo::tcInt: {
      const qint64 n = ValorCampoParaInteiro(valor);
      return {PreencherZerosGerador(QString::number(n), min), n == 0 && ocorrencias == 0};
    }
    case TnfTipoCampo::tcBoolStr:
      return {ValorBooleanoCampo(valor) ? QStringLiteral("true") : QStringLiteral("false"), false};
    case TnfTipoCampo::tcDatHorCFe:
      return {QString(), false};
    default:
      return FormatarDataCampo(tipo, ValorCampoParaDataHora(valor));
  }
}
