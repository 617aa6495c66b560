#include "finance/collection/saida_boletos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "finance/collection/layouts_boleto.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/texto/filtros.h"

namespace {

// The custom layout's band is made taller for the printing form's slips.
// 45 tenths of a millimetre: two slips still fit on a page.
constexpr double kAcrescimoPersonalizado = 4.5;
constexpr int kTamanhoNomeBoleto = 100;

TTipoInscricao TipoInscricaoBoleto(const QString& tipo) {
  const QString t = tipo.trimmed().toUpper();
  if (t == QLatin1String("F")) return TTipoInscricao::tiPessoaFisica;
  if (t == QLatin1String("J")) return TTipoInscricao::tiPessoaJuridica;
  return TTipoInscricao::tiOutro;
}

// A payer's or assignor's name made fit for a file name.
QString TrechoNomeBoleto(const QString& texto) {
  QString s = RemoverAcentos(texto);
  QString limpo;
  for (QChar c : s) {
    if (c.unicode() < 32 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) continue;
    limpo += c;
  }
  while (limpo.contains(QLatin1String(".."))) limpo.replace(QLatin1String(".."), QLatin1String("."));
  return limpo.trimmed();
}

// The printed address from the account holder's or the payer's record,
// which name their fields alike; state and postcode cut to their boxes.
template <class Origem>
void CopiarEnderecoBoleto(TgbEndereco& e, const Origem& o) {
  e.Rua = o.Rua;
  e.Numero = o.Numero;
  e.Complemento = o.Complemento;
  e.Bairro = o.Bairro;
  e.Cidade = o.Cidade;
  e.Estado = o.Estado.left(2);
  e.CEP = o.CEP.left(8);
  e.EMail = o.EMail;
}

}  // namespace

BoletoImpresso PrepararTitulo(const TituloBoleto& t, const CedenteBoleto& ced, bool contaComDigito) {
  BoletoImpresso b;
  TgbTitulo& g = b.Titulo;
  g.SeuNumero = t.SeuNumero;
  g.NossoNumero = t.NossoNumero;
  g.Carteira = t.Carteira;
  g.DataDocumento = t.DataDocumento;
  g.DataVencimento = t.DataVencimento;
  g.ValorDocumento = t.ValorDocumento;
  g.Instrucoes = t.Observacoes.split(QRegularExpression(QStringLiteral("\r\n|\n\r|\n|\r")));
  g.Modalidade = ced.Modalidade;
  g.Variacao = ced.Variacao;
  g.Modulo11PesosDecrescentes = OpcoesReceber.Modulo11PesosDecrescentes;
  g.Cedente.TipoInscricao = TipoInscricaoBoleto(ced.TipoInscricao);
  g.Cedente.NumeroCPFCGC = ced.NumeroCpfCgc;
  g.Cedente.Nome = ced.CedenteNome;
  g.Cedente.CodigoCedente = ced.CedenteCodigo;
  g.Cedente.DigitoCodigoCedente = ced.CedenteCodigoDigito;
  CopiarEnderecoBoleto(g.Cedente.Endereco, ced);
  TgbContaBancaria& conta = g.Cedente.ContaBancaria;
  conta.Banco.SetCodigo(ced.BancoCodigo);
  conta.CodigoAgencia = ced.AgenciaCodigo;
  conta.CodigoPosto = ced.PostoCodigo;
  conta.DigitoAgencia = ced.AgenciaDigito;
  conta.NumeroConta = contaComDigito ? ced.ContaNumero + ced.ContaNumeroDigito : ced.ContaNumero;
  conta.DigitoConta = ced.ContaNumeroDigito;
  g.Sacado.TipoInscricao = TipoInscricaoBoleto(t.Tipo);
  g.Sacado.NumeroCPFCGC = t.CPFCGC;
  g.Sacado.Nome = t.NomeSacado;
  g.Sacado.Avalista = t.Avalista;
  g.Sacado.CgcAvalista = t.CgcAvalista;
  g.Sacado.FoneAvalista = t.fonava;
  g.Sacado.EnderecoAvalista = t.endava;
  CopiarEnderecoBoleto(g.Sacado.Endereco, t);
  g.Sacado.ContaBancaria = TgbContaBancaria();
  b.SeuNumero = t.SeuNumero;
  b.Aceite = t.Aceite;
  b.telefone = ced.telefone;
  b.LocalPagamento = ced.LocalPagamento;
  b.ContaCorrespondente = ced.ContaCorrespondente;
  return b;
}

std::unique_ptr<TrepBoleto> LayoutBoleto(int tipo) {
  if (tipo == 3) return std::make_unique<TrepBoletoCarne>();
  if (tipo == 1) return std::make_unique<TrepBoletoCanhoto>();
  auto layout = std::make_unique<TrepBoletoPersonalizado>();
  layout->AlturaBanda += kAcrescimoPersonalizado;
  return layout;
}

QString PastaSaidaBoleto(const QString& pastaLocal) {
  const QString cliente = TIni(QStringLiteral("\\ini\\config.ini"))
                              .ReadString(QStringLiteral("geral"), QStringLiteral("PastaImpressaoCliente"))
                              .trimmed();
  if (!cliente.isEmpty() && QFileInfo(cliente).isDir()) return cliente;
  if (!pastaLocal.isEmpty() && QFileInfo(pastaLocal).isDir()) return pastaLocal;
  return QString();
}

QString NomeArquivoBoleto(const QString& cedente, const QString& sacado) {
  QString nome = QStringLiteral("Boleto ") + TrechoNomeBoleto(cedente) + QStringLiteral(" - ") +
                 TrechoNomeBoleto(sacado);
  return nome.left(kTamanhoNomeBoleto).trimmed() + QStringLiteral(".pdf");
}
