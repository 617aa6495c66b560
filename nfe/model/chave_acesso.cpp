#include "nfe/model/chave_acesso.h"

#include "foundation/documentos/chave_nfe.h"
#include "foundation/erros.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/validacoes_campos.h"

namespace {
// Digits de..de+n-1 (1-based) as a number; 0 when absent or not a number.
int NumeroNaChave(const QString& digitos, int de, int n) {
  const QString parte = digitos.mid(de - 1, n);
  bool ok = false;
  const int v = parte.size() == n ? parte.toInt(&ok) : 0;
  return ok ? v : 0;
}

bool ModeloCupomSat(const QString& digitos) { return digitos.mid(20, 2) == u"59"; }

bool EmitenteDaChaveValido(const QString& d) {
  const int serie = d.mid(22, 3).toInt();
  return serie >= 920 && serie <= 969 ? VerificarCPF(d.mid(9, 11)) : VerificarCNPJ(d.mid(6, 14));
}
}  // namespace

bool VerificarChaveAcesso(const QString& chave) {
  const QString d = ExtrairDigitos(chave);
  if (d.size() != 44) return false;
  int digito = -1;
  return CalcularDigitoChaveAcesso(d.left(43), digito) && digito == d[43].unicode() - u'0' &&
         VerificarCodigoUF(d.left(2).toInt()) && ValidarAnoMes(d.mid(2, 4)) && EmitenteDaChaveValido(d);
}

bool CalcularDigitoChaveAcesso(const QString& chave43, int& digito) {
  const QString d = ExtrairDigitos(chave43);
  if (d.size() != 43) return false;
  digito = DigitoModulo11Chave(d);
  return true;
}

QString PegarModeloChave(const QString& chave) {
  return VerificarChaveAcesso(chave) ? ExtrairDigitos(chave).mid(20, 2) : QString();
}

int PegarUFChave(const QString& chave) { return NumeroNaChave(ExtrairDigitos(chave), 1, 2); }

int PegarTipoEmissaoChave(const QString& chave) {
  const QString d = ExtrairDigitos(chave);
  return ModeloCupomSat(d) ? 0 : NumeroNaChave(d, 35, 1);
}

int PegarCodigoNumericoChave(const QString& chave) {
  const QString d = ExtrairDigitos(chave);
  return ModeloCupomSat(d) ? NumeroNaChave(d, 38, 6) : NumeroNaChave(d, 36, 8);
}

int PegarDigitoChave(const QString& chave) {
  const QString d = ExtrairDigitos(chave);
  if (d.isEmpty())
    throw EConvertError(QStringLiteral("'' não é um valor inteiro válido"), QString(), ValorEsperado::Inteiro);
  return d.back().unicode() - u'0';
}
