#include "nfe/model/nfe_leitor_campos.h"

#include <cmath>

#include "foundation/erros.h"
#include "nfe/model/leitor.h"
#include "nfe/model/valor_campo.h"

namespace nfe_leitor {
namespace {
using TcLido = TnfTipoCampo;

// The largest magnitude the fixed-point type holds, with room to round.
constexpr double kLimiteDecimalLido = 9.0e14;

TValorCampo CampoLido(TLeitor& l, TnfTipoCampo tipo, const char* tag) {
  return l.rCampo(tipo, QString::fromLatin1(tag));
}
}  // namespace

QString Str(TLeitor& l, const char* tag) { return ValorCampoParaTexto(CampoLido(l, TcLido::tcStr, tag)); }

QString Esp(TLeitor& l, const char* tag) { return ValorCampoParaTexto(CampoLido(l, TcLido::tcEsp, tag)); }

int Int(TLeitor& l, const char* tag) {
  return static_cast<int>(ValorCampoParaInteiro(CampoLido(l, TcLido::tcInt, tag)));
}

Decimal DecimalLido(double valor, const QString& tag) {
  if (!std::isfinite(valor) || std::fabs(valor) >= kLimiteDecimalLido)
    throw EConvertError(QStringLiteral("Tag <%1>: valor fora da faixa").arg(tag), QString::number(valor),
                        ValorEsperado::Real);
  return Decimal::DeDouble(valor);
}

Decimal Dec(TLeitor& l, const char* tag) { return DecimalLido(Real(l, tag), QString::fromLatin1(tag)); }

double Real(TLeitor& l, const char* tag) { return ValorCampoParaDouble(CampoLido(l, TcLido::tcDe4, tag)); }

QDateTime Data(TLeitor& l, const char* tag) { return ValorCampoParaDataHora(CampoLido(l, TcLido::tcDat, tag)); }

QDateTime DataHora(TLeitor& l, const char* tag) {
  return ValorCampoParaDataHora(CampoLido(l, TcLido::tcDatHor, tag));
}

QDateTime Hora(TLeitor& l, const char* tag) { return ValorCampoParaDataHora(CampoLido(l, TcLido::tcHor, tag)); }

QString TextoDoNumero(double valor) {
  if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 1e15)
    return QString::number(static_cast<qint64>(valor));
  return QString::number(valor, 'g', 15);
}

QString CodigoNumerico(TLeitor& l, const char* tag) { return TextoDoNumero(Real(l, tag)); }

QString CNPJCPF(TLeitor& l) { return l.rCampoCNPJCPF(); }

bool Grupo(TLeitor& l, int nivel, const char* tag, int item) {
  return !l.rExtrai(nivel, QString::fromLatin1(tag), QString(), item).isEmpty();
}

}  // namespace nfe_leitor
