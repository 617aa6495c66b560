// The free field (positions 20-44 of the barcode) of each bank.
#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/boleto/titulo.h"
#include "foundation/erros.h"

namespace {

// The pieces of the title that the free fields are made of.
struct PartesCampoLivre {
  const TgbTitulo& t;
  QString A(int n) const { return ZerosEsquerda(t.Cedente.ContaBancaria.CodigoAgencia, n); }
  QString C(int n) const { return ZerosEsquerda(t.Cedente.ContaBancaria.NumeroConta, n); }
  QString K(int n) const { return ZerosEsquerda(t.Carteira, n); }
  QString NN(int n) const { return ZerosEsquerda(t.NossoNumero, n); }
  QString CC(int n) const { return ZerosEsquerda(t.Cedente.CodigoCedente, n); }
  QString P(int n) const { return ZerosEsquerda(t.Cedente.ContaBancaria.CodigoPosto, n); }
  QString CCDC(int n) const { return ZerosEsquerda(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente, n); }
  QString DA() const { return ZerosEsquerda(t.Cedente.ContaBancaria.DigitoConta, 1); }
  QString D() const { return t.DigitoNossoNumero(); }
  QString D1() const { return ZerosEsquerda(D(), 1); }
  QString Db() const { return FormatarTamanhoFixo(D(), 1, true, QLatin1Char(' ')); }
  QString CCSemPontos() const { return QString(t.Cedente.CodigoCedente).remove(QLatin1Char('.')); }
  QString M11(const QString& s) const {
    return Modulo11(s, 9, false, QStringLiteral("0"), t.Modulo11PesosDecrescentes);
  }
};

QString CampoLivreBrasil(const PartesCampoLivre& p) {
  const qsizetype n = p.t.NossoNumero.size(), c = p.t.Cedente.CodigoCedente.size();
  if (n == 11 || n == 10) return p.t.NossoNumero + p.A(4) + ((c == 6 || c == 4) ? p.C(8) : p.CC(8)) + p.K(2);
  if (n == 17) return QStringLiteral("000000") + p.t.NossoNumero + p.K(2);
  return QString();
}

QString CampoLivreCaixa(const PartesCampoLivre& p) {
  const QString& nn = p.t.NossoNumero;
  const QString cc = p.CCSemPontos();
  switch (nn.size()) {
    case 10: return p.NN(10) + p.A(4) + ZerosEsquerda(cc, 11);
    case 15: return cc.right(5) + p.A(4) + "8" + "7" + nn.mid(1, 14);
    case 17: {
      const QString x = cc.left(6) + p.t.Cedente.DigitoCodigoCedente + nn.mid(2, 3) + nn.mid(0, 1) + nn.mid(5, 3) +
                        nn.mid(1, 1) + nn.mid(8, 9);
      return x + p.M11(x);
    }
    default: return QString();
  }
}

QString CampoLivreItau(const PartesCampoLivre& p) {
  const QString conta = p.t.Carteira == QLatin1String("112") ? p.C(6) : p.C(5) + Modulo10(p.A(4) + p.C(5));
  return p.K(3) + p.NN(8) + p.D() + p.A(4) + conta + "000";
}

QString CampoLivreHsbc(const PartesCampoLivre& p) {
  const QString& nn = p.t.NossoNumero;
  if (nn.size() == 10) return nn + p.D() + p.CC(11) + p.K(2) + "1";
  if (nn.size() == 11) return nn + p.A(4) + p.C(7) + "00" + "1";
  return QString();
}

QString CampoLivreSicredi(const PartesCampoLivre& p) {
  QString nn = p.t.NossoNumero;
  const qsizetype barra = nn.indexOf(QLatin1Char('/'));
  if (barra >= 0) nn.remove(barra, 1);
  const QString x = p.t.Carteira + ZerosEsquerda(nn, 8) + p.Db() + p.A(4) + p.P(2) + p.CC(5) + "1" + "0";
  return x + p.M11(x);
}

QString CampoLivreSicoob(const PartesCampoLivre& p) {
  if (p.t.Carteira == QLatin1String("9")) return p.A(4) + p.K(2) + p.NN(11) + p.C(7) + "0";
  const QString& nn = p.t.NossoNumero;
  const QString y = ZerosEsquerda(nn.size() == 7 ? nn + p.D() : nn, 8);
  return p.t.Carteira + p.A(4) + p.t.Modalidade + p.CCDC(7) + y + "001";
}

}  // namespace

QString CampoLivre(const TgbTitulo& titulo) {
  const PartesCampoLivre p{titulo};
  const QString banco = ZerosEsquerda(titulo.CodigoBanco(), 3);
  bool numerico = false;
  const int b = banco.toInt(&numerico);
  switch (numerico ? b : -1) {
    case 1: return CampoLivreBrasil(p);
    case 21: {
      const QString x = p.NN(8) + p.C(11) + "2" + "021";
      return x + CalcularDigitoDuplo(x, titulo.Modulo11PesosDecrescentes);
    }
    case 33: return "9" + p.CC(7) + p.NN(12) + p.M11(titulo.NossoNumero) + "0" + p.K(3);
    case 38: return "1" + p.A(3) + p.C(6) + p.DA() + p.NN(11) + p.D1() + "00";
    case 104: return CampoLivreCaixa(p);
    case 237: return p.A(4) + p.K(2) + p.NN(11) + p.C(7) + "0";
    case 275:
    case 356: return p.A(4) + p.C(7) + p.DA() + p.NN(13);
    case 291: return p.A(3) + p.CC(7) + p.NN(13) + "1" + "7";
    case 341: return CampoLivreItau(p);
    case 353: return p.A(4) + p.C(8) + p.NN(7) + p.Db() + "00000";
    case 389: return p.A(4) + p.NN(10) + p.Db() + p.CC(9) + "2";
    case 399: return CampoLivreHsbc(p);
    case 409: return "5" + p.CCDC(7) + "00" + p.NN(15);
    case 422: return "7" + p.A(4) + p.CCDC(10) + p.NN(9) + "2";
    case 479: return p.CC(9) + p.NN(15) + "9";
    case 748: return CampoLivreSicredi(p);
    case 756: return CampoLivreSicoob(p);
    default: break;
  }
  throw tMeuErro(QStringLiteral("Impressão de boleto bancário não está disponível para o banco ") + banco + " " +
                 titulo.Cedente.ContaBancaria.Banco.Nome());
}
