// The texts of a slip, ready for the layouts.
#include "finance/collection/boleto/campos_impressos.h"

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/boleto/digitos.h"

namespace {

QString MascararInscricaoBoleto(const QString& mascara, const QString& numero) {
  QString r;
  int i = 0;
  for (QChar m : mascara) {
    if (m == QLatin1Char('#')) r += i < numero.size() ? numero.at(i++) : QLatin1Char(' ');
    else r += m;
  }
  return r;
}

QString DataBoleto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

QString InscricaoImpressa(TTipoInscricao tipo, const QString& numero) {
  switch (tipo) {
    case TTipoInscricao::tiPessoaFisica:
      return QStringLiteral("CPF: ") + MascararInscricaoBoleto(QStringLiteral("###.###.###-##"), numero);
    case TTipoInscricao::tiPessoaJuridica:
      return QStringLiteral("CNPJ: ") + MascararInscricaoBoleto(QStringLiteral("##.###.###/####-##"), numero);
    default: return numero;
  }
}

CamposImpressos PrepararCamposImpressos(BoletoImpresso& boleto, const QDate& hoje) {
  TgbTitulo& t = boleto.Titulo;
  const TgbBanco& banco = t.Cedente.ContaBancaria.Banco;
  const TgbEndereco& e = t.Sacado.Endereco;
  CamposImpressos c;
  c.NomeBanco = banco.Nome();
  c.CodigoBanco = banco.Codigo() + "-" + banco.Digito();
  c.Vencimento = DataBoleto(t.DataVencimento);
  c.LocalPagamento = boleto.LocalPagamento;
  c.Cedente = t.Cedente.Nome.toUpper();
  c.AgenciaCodigoCedente = t.CedenteImpresso();
  c.DataDocumento = DataBoleto(t.DataDocumento);
  c.NumeroDocumento = boleto.SeuNumero;
  c.EspecieDocumento = QStringLiteral("DM");
  c.Aceite = boleto.Aceite;
  c.DataProcessamento = DataBoleto(hoje);
  c.NossoNumero = t.NossoNumeroImpresso();
  c.Carteira = t.CarteiraImpresso();
  c.Moeda = QStringLiteral("R$");
  c.Valor = t.ValorDocumento.Formatar(2, true);
  c.Instrucoes = t.Instrucoes;
  c.Sacado = t.Sacado.Nome.toUpper();
  c.SacadoInscricao = InscricaoImpressa(t.Sacado.TipoInscricao, t.Sacado.NumeroCPFCGC);
  c.EnderecoSacado = (e.Rua + ", " + e.Numero + "   " + e.Complemento).toUpper();
  c.CidadeSacado = ((e.CEP + "    ").left(12) + e.Bairro + "    " + e.Cidade + "    " + e.Estado).toUpper();
  c.CodigoBaixa = t.NossoNumero;
  const TgbCobCodBar codigo = t.CodigoBarra();
  c.CodigoBarras = codigo.Codigo;
  c.LinhaDigitavel = codigo.LinhaDigitavel();
  return c;
}

void TextosBoletoGenerico(const TgbTitulo& t, QString& T, QString& N) {
  const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
  const QString& a = conta.CodigoAgencia;
  const QString& cc = t.Cedente.CodigoCedente;
  const QString& dc = t.Cedente.DigitoCodigoCedente;
  const QString d = t.DigitoNossoNumero();
  auto z = [](const QString& v, int n) { return ZerosEsquerda(v, n); };
  const QString& nn = t.NossoNumero;
  bool numerico = false;
  const int banco = t.CodigoBanco().toInt(&numerico);
  switch (numerico ? banco : -1) {
    case 21: T = z(a, 4) + "/" + z(cc, 11) + "-" + dc; N = z(nn, 8) + "-" + d; return;
    case 104: T = z(a, 4) + "." + z(cc, 11) + "." + dc; N = z(nn, 10) + "." + d; return;
    case 237:
      T = z(a, 4) + "/" + z(cc, 7) + "-" + dc;
      N = z(t.Carteira, 3) + "/" + z(a, 4) + "/" + z(nn, 7) + "-" + d;
      return;
    case 291: T = z(a, 3) + "/" + z(cc, 6) + "-" + dc; N = z(nn, 7) + "-" + d; return;
    case 341: T = z(a, 4) + "/" + z(cc, 5) + "-" + dc; N = z(t.Carteira, 3) + "/" + z(nn, 8) + "-" + d; return;
    case 389: T = z(a, 4) + " / " + z(cc, 9); N = z(nn, 10) + d; return;
    case 479: T = a + "/" + cc + "-" + dc; N = z(nn, 14) + "-" + d; return;
    case 748: T = a + "." + conta.CodigoPosto + "." + cc; N = z(nn, 14) + "-" + d; return;
    default: T = a + "/" + cc; N = nn + "-" + d; return;
  }
}
