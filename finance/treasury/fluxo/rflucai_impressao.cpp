// The cash flow's two prints over the projection of the last run: the
// detailed listing (135 columns) and the summary by calendar day (80).
#include <QCheckBox>
#include <QLineEdit>

#include "business/sql_meu.h"
#include "finance/treasury/fluxo/rflucai.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraDetalhado = 135;
constexpr int kLarguraResumido = 80;
constexpr int kColunaValor = 125;

QString ValorFluxo(const Decimal& v, int largura = 11) { return v.Formatar(2, true).rightJustified(largura); }
QString SimNaoFluxo(const QCheckBox* oculta) { return oculta->isChecked() ? QStringLiteral("Não") : QStringLiteral("Sim"); }
bool SaidaFluxo(const QString& tipo) {
  return tipo == QLatin1String("ConPag") || tipo == QLatin1String("CheEmi") || tipo == QLatin1String("OrdCom");
}
bool CreditoFluxo(const QString& tipo) {
  return tipo == QLatin1String("CheRec") || tipo == QLatin1String("ConRec") || tipo == QStringLiteral("Cartão");
}
}  // namespace

int TRelFluCai::CabecalhoDetalhado(tRelSof1& r) {
  int l = ImprimirCabecalhoTexto(r, QStringLiteral("Relatório do Fluxo de Caixa"), 114, 129);
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Visualizar Contas = ") + SimNaoFluxo(cbNotVisCon));
  r.ImprimeTexto(1, ++l, QStringLiteral("Visualizar receber = ") + SimNaoFluxo(cbNotVisRec));
  r.ImprimeTexto(1, ++l, QStringLiteral("Visualizar pagar = ") + SimNaoFluxo(cbNotVisPag));
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
  if (!cbNotVisCon->isChecked()) r.ImprimeTexto(1, ++l, QStringLiteral("Até dia: ") + eFimRec->text());
  if (!eCodCat->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++l, QStringLiteral("Categoria: ") + eCodCat->text().trimmed() + QStringLiteral(" - ") + eCat->text());
  if (r_.comCartao) {
    r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
    r.ImprimeTexto(1, ++l, QStringLiteral("* Conta recebida em Cartão será apresentado o valor líquido"));
  }
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Tipo"));
  r.ImprimeTexto(9, l, QStringLiteral("Refer."));
  r.ImprimeTexto(23, l, QStringLiteral("Data"));
  r.ImprimeTexto(34, l, QStringLiteral("Descrição"));
  r.ImprimeTexto(131, l, QStringLiteral("Valor"));
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'='));
  return l;
}

// With the scheduled debits hidden, the accounts show the balance they
// are projected to have: the cheques and debits left out are in it.
void TRelFluCai::ContasDetalhado(tRelSof1& r) {
  if (cbNotVisCon->isChecked()) return;
  int l = r.texto.LinhaAtualTexto;
  Decimal total;
  for (const LinhaFluxo& linha : r_.linhas) {
    if (linha.tipo != QLatin1String("ConCc")) continue;
    const Decimal valor = cbNaoLisPro->isChecked() ? r_.SalCc[linha.conta] : linha.valor;
    r.ImprimeTexto(1, ++l, linha.descricao);
    r.ImprimeTexto(kColunaValor, l, ValorFluxo(valor));
    total += valor;
  }
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(kColunaValor, l, ValorFluxo(total));
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
  r.ImprimeTexto(1, ++l, QString());
}

void TRelFluCai::TotaisDetalhado(tRelSof1& r) {
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'='));
  const bool receber = !cbNotVisRec->isChecked();
  if (!cbNotVisPag->isChecked())
    r.ImprimeTexto(1, ++l, QStringLiteral("Total de cheques emitidos..: ") + ValorFluxo(r_.TotSomCheEmi, 13));
  if (receber) {
    r.ImprimeTexto(1, ++l, QStringLiteral("Total de cheques recebidos.: ") + ValorFluxo(r_.TotSomCheRec, 13));
    r.ImprimeTexto(1, ++l, QStringLiteral("Total a receber em boletos.: ") + ValorFluxo(r_.TotSomBol, 13));
    r.ImprimeTexto(1, ++l, QStringLiteral("Total a receber em carteira: ") + ValorFluxo(r_.TotSomCar, 13));
  }
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'-'));
  if (!receber) return;
  Decimal taxas;
  for (const auto& [operadora, soma] : r_.cartoes) {
    if (soma <= Decimal()) continue;
    const ResultadoPg b = ExecutarMeu(QStringLiteral("select coalesce(rtrim(ban), ''), coalesce(poradm, 0)::numeric from banco where cod = $1"),
                                      {operadora});
    const Decimal porAdm = b.Linhas() > 0 ? DecimalEm(b, 0, 1) : Decimal();
    const Decimal taxa = ArredondarValor(porAdm * soma / Decimal(100));
    taxas += taxa;
    r.ImprimeTexto(1, ++l, b.Linhas() > 0 ? TextoEm(b, 0, 0) : QString());
    r.ImprimeTexto(25, l, ValorFluxo(soma, 10));
    r.ImprimeTexto(40, l, QStringLiteral("% Adm: "));
    r.ImprimeTexto(47, l, porAdm.Formatar(2, false));
    r.ImprimeTexto(58, l, QStringLiteral("Valor Adm: "));
    r.ImprimeTexto(70, l, ValorFluxo(taxa, 10));
  }
  r.ImprimeTexto(1, ++l, QStringLiteral("Total Vendas no Cartão"));
  r.ImprimeTexto(25, l, ValorFluxo(r_.SomaEntCar, 10));
  r.ImprimeTexto(58, l, QStringLiteral("Total Adm: "));
  r.ImprimeTexto(70, l, ValorFluxo(taxas, 10));
  r.ImprimeTexto(1, ++l, QString(kLarguraDetalhado, u'='));
}

void TRelFluCai::ImprimeSof() {
  if (imobiliario_) {
    ImprimeSofImobiliario();
    return;
  }
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 8, kLarguraDetalhado, nullptr);
  CabecalhoDetalhado(r);
  ContasDetalhado(r);
  ImprimirLinhasFluxo(r, [this, &r] { CabecalhoDetalhado(r); },
                      [&r](int col, int l, const QString& texto, const char*) { r.ImprimeTexto(col, l, texto); });
  TotaisDetalhado(r);
  r.finalizar(true);
}

void TRelFluCai::ImprimirLinhasFluxo(tRelSof1& r, const std::function<void()>& cabecalho, const EscritaFluxo& escrever) {
  bool movimento = false;   // a row printed since the last balance
  for (const LinhaFluxo& linha : r_.linhas) {
    if (!r.SeCabe(3)) {
      r.EjectTexto();
      cabecalho();
    }
    int l = r.texto.LinhaAtualTexto;
    if (linha.tipo.isEmpty()) {
      escrever(kColunaValor, ++l, ValorFluxo(linha.valor), "ValCon");
      continue;
    }
    if (linha.tipo == QLatin1String("Nivel3")) {
      if (!movimento) continue;
      movimento = false;
      escrever(1, ++l, QString(kLarguraDetalhado, u'-'), "repete---");
      escrever(1, ++l, linha.descricao, "SaldoAte");
      escrever(16, l, linha.data, "SaldoAte");
      escrever(kColunaValor, l, ValorFluxo(linha.valor), "SaldoAte");
      escrever(1, ++l, QString(kLarguraDetalhado, u'-'), "repete---");
      continue;
    }
    if (linha.tipo == QLatin1String("ConCc") || linha.tipo.startsWith(QLatin1String("Nivel"))) continue;
    if (cbNaoLisPro->isChecked() && linha.conta > 0) continue;
    movimento = true;
    escrever(1, ++l, linha.tipo, "TipCon");
    escrever(9, l, linha.referencia, "CodRec");
    escrever(23, l, linha.data, "DatCon");
    escrever(34, l, linha.descricao, "Pessoa");
    escrever(65, l, linha.observacao.left(60), "imovel");
    escrever(kColunaValor, l, ValorFluxo(SaidaFluxo(linha.tipo) ? -linha.valor : linha.valor), "ValCon");
  }
}

int TRelFluCai::CabecalhoResumido(tRelSof1& r) {
  int l = ImprimirCabecalhoTexto(r, QStringLiteral("Relatório do Fluxo de Caixa - Resumido"), 59, 74);
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Até dia: ") + eFimRec->text());
  if (!eCodCat->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++l, QStringLiteral("Categoria: ") + eCodCat->text().trimmed() + QStringLiteral(" - ") + eCat->text());
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'='));
  return l;
}

void TRelFluCai::ColunasResumido(tRelSof1& r) {
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Data"));
  r.ImprimeTexto(13, l, QStringLiteral("    Receber"));
  r.ImprimeTexto(25, l, QStringLiteral("      Pagar"));
  r.ImprimeTexto(39, l, QStringLiteral(" SaldoCaixa"));
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'='));
}

void TRelFluCai::ImprimeResumido() {
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 12, kLarguraResumido, nullptr);
  int l = CabecalhoResumido(r);
  Decimal saldo;
  for (const ContaFluxo& c : contas_) {
    if (!c.entraFluxo) continue;
    r.ImprimeTexto(1, ++l, c.banco);
    r.ImprimeTexto(27, l, c.numero);
    r.ImprimeTexto(39, l, ValorFluxo(cbNaoLisPro->isChecked() ? r_.SalCc[c.cod] : c.saldo));
    saldo += c.saldo;
  }
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(39, l, ValorFluxo(saldo));
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'-'));
  r.ImprimeTexto(1, ++l, QString());
  ColunasResumido(r);
  const FiltrosFluxo f = Filtros();
  Decimal creditos, debitos;
  for (QDate dia = f.inicio; dia <= f.fim; dia = dia.addDays(1)) {
    Decimal credito, debito;
    for (const MovimentoFluxo& m : r_.movimentos) {
      if (m.data != dia) continue;
      if (CreditoFluxo(m.tipo)) credito += m.valor;
      if (m.tipo == QLatin1String("CheEmi") || m.tipo == QLatin1String("ConPag")) debito += m.valor;
    }
    if (credito == Decimal() && debito == Decimal()) continue;
    if (!r.SeCabe(2)) {
      r.EjectTexto();
      CabecalhoResumido(r);
      ColunasResumido(r);
    }
    saldo = saldo - debito + credito;
    creditos += credito;
    debitos += debito;
    l = r.texto.LinhaAtualTexto;
    r.ImprimeTexto(1, ++l, dia.toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(13, l, ValorFluxo(credito));
    r.ImprimeTexto(25, l, ValorFluxo(debito));
    r.ImprimeTexto(39, l, ValorFluxo(saldo));
  }
  l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(13, l, ValorFluxo(creditos));
  r.ImprimeTexto(25, l, ValorFluxo(debitos));
  r.ImprimeTexto(39, l, ValorFluxo(saldo));
  l += 3;
  r.ImprimeTexto(1, l, QStringLiteral("Restante"));
  r.ImprimeTexto(13, l, ValorFluxo(r_.vSomCreRes));
  r.ImprimeTexto(25, l, ValorFluxo(r_.vSomDebRes));
  r.ImprimeTexto(39, l, ValorFluxo(saldo + r_.vSomCreRes - r_.vSomDebRes));
  r.ImprimeTexto(1, ++l, QString(kLarguraResumido, u'='));
  r.finalizar(true);
}
