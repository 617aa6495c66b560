#include "business/chave_acesso.h"

#include <QRandomGenerator>
#include <optional>

#include "foundation/texto/filtros.h"

namespace {
const QDate kInicioLayoutTipoEmissao(2011, 4, 1);
constexpr int kSerieContingencia = 900;
constexpr int kMaiorCodigoAleatorio = 99999998;

// The value as exactly largura digits, or nothing when it is negative or
// longer: the NF-e key never cuts a field.
std::optional<QString> CampoChaveNFe(qint64 valor, int largura) {
  if (valor < 0) return std::nullopt;
  const QString digitos = QString::number(valor);
  if (digitos.size() > largura) return std::nullopt;
  return digitos.rightJustified(largura, u'0');
}

QString AnoMesChave(const QDate& emissao) {
  return PreencherZerosEsquerda(emissao.year(), 4).right(2) + PreencherZerosEsquerda(emissao.month(), 2);
}

std::optional<QString> CorpoChaveNFe(const QString& uf, int codigoNumerico, int modelo, int serie, int numero,
                                     const QDate& emissao, const QString& cnpj) {
  const QString digitosCnpj = ExtrairDigitos(cnpj);
  if (digitosCnpj.size() > 14) return std::nullopt;
  const bool tipoEmissao = emissao >= kInicioLayoutTipoEmissao;
  const qint64 codigo = tipoEmissao && codigoNumerico == 0 ? numero : codigoNumerico;
  const std::optional<QString> campos[] = {CampoChaveNFe(modelo, 2), CampoChaveNFe(serie, 3),
                                           CampoChaveNFe(numero, 9), CampoChaveNFe(codigo, tipoEmissao ? 8 : 9)};
  QString corpo = PreencherZerosEsquerda(CodigoUFIBGE(uf), 2) + AnoMesChave(emissao) + digitosCnpj.rightJustified(14, u'0');
  for (int i = 0; i < 3; ++i) {
    if (!campos[i]) return std::nullopt;
    corpo += *campos[i];
  }
  if (!campos[3]) return std::nullopt;
  if (tipoEmissao) corpo += serie >= kSerieContingencia ? u'3' : u'1';
  return corpo + *campos[3];
}

std::optional<int> CodigoNumericoMDFe(int codigoNumerico, int numero) {
  switch (codigoNumerico) {
    case 0: return 1 + static_cast<int>(QRandomGenerator::global()->bounded(kMaiorCodigoAleatorio));
    case -1: return CodigoNumericoPeloNumero(numero);
    case -2: return 0;
    default: return codigoNumerico > 0 ? std::optional<int>(codigoNumerico) : std::nullopt;
  }
}
}  // namespace

QString PreencherZerosEsquerda(qint64 numero, int largura) {
  const QString digitos = QString::number(numero < 0 ? -numero : numero).rightJustified(largura, u'0');
  return digitos.right(largura);
}

int CodigoNumericoPeloNumero(qint64 numero) {
  QString texto = QString::number(numero < 0 ? -numero : numero).repeated(10);
  for (int vez = 0; vez < 9; ++vez) {
    int soma = 0;
    for (int i = 0; i < 9; ++i) soma += (texto[i].unicode() - u'0') * (i + 2);
    texto.prepend(QString::number(soma % 11));
  }
  return texto.left(8).toInt();
}

bool DigitoChaveNFe(const QString& texto, int& digito) {
  digito = 0;
  if (texto.size() < 43) return false;
  const QString base = texto.left(43);
  if (ExtrairDigitos(base) != base) return false;
  digito = DigitoModulo11Chave(base);
  return texto.size() == 43;
}

bool DigitoChaveMDFe(const QString& texto, int& digito) {
  digito = 0;
  const QString digitos = ExtrairDigitos(texto);
  if (digitos.size() < 43) return false;
  digito = DigitoModulo11Chave(digitos.left(43));
  return digitos.size() == 43;
}

bool MontarChaveAcessoNFe(QString& chave, const QString& uf, int codigoNumerico, int modelo, int serie,
                          int numero, const QDate& emissao, const QString& cnpj) {
  chave.clear();
  if (!emissao.isValid()) return false;
  const std::optional<QString> corpo = CorpoChaveNFe(uf, codigoNumerico, modelo, serie, numero, emissao, cnpj);
  if (!corpo) return false;
  int digito = 0;
  DigitoChaveNFe(*corpo, digito);
  chave = *corpo + QString::number(digito);
  return true;
}

bool MontarChaveAcessoMDFe(QString& chave, int codigoUF, int codigoNumerico, int modelo, int serie, int numero,
                           int tipoEmissao, const QDate& emissao, const QString& cnpj) {
  chave.clear();
  const std::optional<int> codigo = CodigoNumericoMDFe(codigoNumerico, numero);
  if (!codigo || !emissao.isValid()) return false;
  const QString corpo = QStringLiteral("MDFe") + PreencherZerosEsquerda(codigoUF, 2) + AnoMesChave(emissao) +
                        ExtrairDigitos(cnpj).leftJustified(14, u'0', true) + PreencherZerosEsquerda(modelo, 2) +
                        PreencherZerosEsquerda(serie, 3) + PreencherZerosEsquerda(numero, 9) +
                        PreencherZerosEsquerda(tipoEmissao, 1) + PreencherZerosEsquerda(*codigo, 8);
  int digito = 0;
  DigitoChaveMDFe(corpo, digito);
  chave = corpo + QString::number(digito);
  return true;
}
