// The cash book's text report over the last reading: the header, the money
// rows of the day's receipts, the instalments settled through the account
// or by cheque, the account's other entries, and the totals block with the
// opening balance, the cheques in hand, the card sums and the day's sales.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <set>
#include <vector>

#include "business/sql_meu.h"
#include "finance/treasury/livro/rlivcai.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

// A text printed to a width is cut or filled to exactly that many characters.
QString LarguraLivro(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura); }
QString ValorLivroImpresso(const Decimal& v) { return v.Formatar(2, true).rightJustified(10); }
QString DataCurtaLivro(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yy")); }
QString DataLivro(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
void LinhaEmBrancoLivro(tRelSof1& r) { r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString()); }
QString LinhaLivro(int largura, char16_t c) { return QString(largura, c); }

// The grouping of "Somar Cliente": a run of card rows, or of cash rows, of
// one customer name.
struct GrupoClienteLivro {
  FormaLivroCaixa forma = FormaLivroCaixa::CheVista;
  QString nome;
  Decimal valor;
  const DinheiroImpressoLivro* ultima = nullptr;
  bool Junta(const DinheiroImpressoLivro& d, FormaLivroCaixa f) const {
    return ultima && f == forma && (f == FormaLivroCaixa::Cartao || f == FormaLivroCaixa::Dinheiro) &&
           d.nome.compare(nome, Qt::CaseInsensitive) == 0;
  }
};

}  // namespace

void tRelLivCai::Colunas() {
  col_ = cbImpRed->isChecked() ? Colunas_{3, 18, 36, 36, 1, 48} : Colunas_{};
}

void tRelLivCai::Cabecalho(tRelSof1& r) {
  const bool oitenta = cbImpRed->isChecked();
  int l = ImprimirCabecalhoTexto(r, windowTitle(), col_.largura - 21, col_.largura - 6);
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Conta/Caixa: ") + eCodCc->text().trimmed() + u' ' + eCc->text() + u' ' + eBan->text());
  r.ImprimeTexto(1, ++l, QStringLiteral("Período....: ") + eDat->text());
  if (!imobiliario_) {
    const QStringList legendas = {QStringLiteral("V > Venda    "), QStringLiteral("P > Recebimento Venda a Prazo    "),
                                  QStringLiteral("R > Recebimento Sem Venda")};
    r.ImprimeTexto(1, ++l, QStringLiteral("Legenda....: ") + (oitenta ? legendas[0] : legendas.join(QString())));
    if (oitenta)
      for (int i = 1; i < legendas.size(); ++i) r.ImprimeTexto(14, ++l, legendas[i]);
  }
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'='));
  if (rbResumido->isChecked()) {
    r.ImprimeTexto(1, ++l, QStringLiteral("Relatório Resumido"));
  } else {
    r.ImprimeTexto(1, ++l, LarguraLivro(QStringLiteral("Tipo Mov"), col_.tipo));
    r.ImprimeTexto(NomeCol(true), l, LarguraLivro(QStringLiteral("Cliente/Fornecedor"), LarguraNome(NomeCol(true))));
    if (!imobiliario_) {
      if (comanda_) r.ImprimeTexto(col_.valor - 16, l, QStringLiteral("Comanda"));
      r.ImprimeTexto(col_.valor - 8, l, QStringLiteral("Venda"));
    }
    if (oitenta) {
      r.ImprimeTexto(col_.valor, l, QStringLiteral("     Valor"));
    } else {
      r.ImprimeTexto(col_.valor, l, QStringLiteral("   Crédito"));
      r.ImprimeTexto(col_.debito, l, QStringLiteral("    Débito"));
      r.ImprimeTexto(col_.observacao, l, QStringLiteral("Observação"));
    }
  }
  if (cbCheNaoCon->isChecked()) r.ImprimeTexto(1, ++l, QStringLiteral("Exibir total de cheques não conciliados"));
  if (!imobiliario_ && cbAgrCli->isChecked()) r.ImprimeTexto(1, ++l, QStringLiteral("Somar cliente"));
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
}

void tRelLivCai::LinhaPaginada(tRelSof1& r) {
  if (r.SeCabe(3)) return;
  r.EjectTexto();
  Cabecalho(r);
}

// In 80 mm the observation column is the first: the text takes a line of its own.
void tRelLivCai::Observacao(tRelSof1& r, int& linha, const QString& texto) {
  if (col_.observacao == 1) ++linha;
  r.ImprimeTexto(col_.observacao, linha, texto);
}

// The sale's columns go before the value and its mark after it: the text
// of a line is laid left to right.
void tRelLivCai::ColunasVenda(tRelSof1& r, int linha, const VendaLivro& venda) {
  if (!RegCli.Cadastro[EmpresaAtual].Vendas || !venda.encontrada) return;
  if (comanda_) r.ImprimeTexto(col_.valor - 16, linha, venda.numMes.left(7));
  r.ImprimeTexto(col_.valor - 8, linha, QString::number(venda.cod));
  if (comanda_ && cbComanda->isChecked()) comandas_.emplace(std::pair{venda.numMes, venda.cod}, venda.valLiq);
}

void tRelLivCai::MarcaVenda(tRelSof1& r, int linha, const VendaLivro& venda) {
  if (RegCli.Cadastro[EmpresaAtual].Vendas) r.ImprimeTexto(col_.valor + 12, linha, MarcaVendaLivro(venda.encontrada, venda.data, data_));
}

void tRelLivCai::ImprimirDinheiro(tRelSof1& r, const SomasLivroCaixa& s) {
  std::set<int> pendentes(s.listados.begin(), s.listados.end());
  const bool somar = !imobiliario_ && cbAgrCli->isChecked();
  GrupoClienteLivro grupo;
  auto imprimir = [&](const DinheiroImpressoLivro& d, FormaLivroCaixa forma, const Decimal& valor, bool somada) {
    LinhaPaginada(r);
    int l = r.texto.LinhaAtualTexto + 1;
    const QString tipo = TipoDinheiroLivro(forma);
    r.ImprimeTexto(1, l, forma == FormaLivroCaixa::Predata ? tipo : LarguraLivro(tipo, col_.tipo));
    r.ImprimeTexto(NomeCol(somada), l, LarguraLivro(d.nome, LarguraNome(NomeCol(somada))));
    ColunasVenda(r, l, d.venda);
    r.ImprimeTexto(col_.valor, l, ValorLivroImpresso(valor));
    MarcaVenda(r, l, d.venda);
    const QString pre = QStringLiteral(", pre: ") + DataCurtaLivro(d.dinheiro.bomPara);
    if (forma == FormaLivroCaixa::Cartao) Observacao(r, l, QStringLiteral("Aut: ") + d.ch + pre);
    else if (forma != FormaLivroCaixa::Dinheiro) Observacao(r, l, QStringLiteral("ch: ") + d.ch.rightJustified(6, u'0') + pre);
  };
  auto fechar = [&] {
    if (grupo.ultima) imprimir(*grupo.ultima, grupo.forma, grupo.valor, true);
    grupo = {};
  };
  std::vector<const DinheiroImpressoLivro*> listadas;
  for (const DinheiroImpressoLivro& d : leitura_.dinheiro)
    if (pendentes.erase(d.dinheiro.codChRec)) listadas.push_back(&d);
  for (size_t i = 0; i < listadas.size(); ++i) {
    const DinheiroImpressoLivro& d = *listadas[i];
    const FormaLivroCaixa forma = ClassificarDinheiroLivro(d.dinheiro.codBan, d.dinheiro.bomPara, data_);
    if (!somar) {
      imprimir(d, forma, d.dinheiro.valor, false);
      // The instalment's last row closes it with what the cheque paid.
      if (imobiliario_ && (i + 1 == listadas.size() || listadas[i + 1]->codParRec != d.codParRec)) FimDaParcelaImovel(r, d);
      continue;
    }
    if (!grupo.Junta(d, forma)) fechar();
    if (forma != FormaLivroCaixa::Cartao && forma != FormaLivroCaixa::Dinheiro) {
      imprimir(d, forma, d.dinheiro.valor, false);
      continue;
    }
    grupo.forma = forma, grupo.nome = d.nome, grupo.valor += d.dinheiro.valor, grupo.ultima = &d;
  }
  fechar();
}

void tRelLivCai::ImprimirMovimentos(tRelSof1& r) {
  const bool somar = !imobiliario_ && cbAgrCli->isChecked();
  const std::vector<MovimentoLivro>& recebidos = leitura_.recebidosConta;
  for (size_t i = 0; i < recebidos.size(); ++i) {
    Decimal valor = recebidos[i].valor;
    while (somar && i + 1 < recebidos.size() && recebidos[i + 1].nome.compare(recebidos[i].nome, Qt::CaseInsensitive) == 0)
      valor += recebidos[++i].valor;
    LinhaPaginada(r);
    const int l = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, l, LarguraLivro(QStringLiteral("Dinheiro "), col_.tipo));
    r.ImprimeTexto(NomeCol(false), l, LarguraLivro(recebidos[i].nome, LarguraNome(NomeCol(false))));
    ColunasVenda(r, l, recebidos[i].venda);
    r.ImprimeTexto(col_.valor, l, ValorLivroImpresso(valor));
    MarcaVenda(r, l, recebidos[i].venda);
    if (!imobiliario_) continue;
    ImprimirParcelaImovel(r, recebidos[i].parcela);
    LinhaEmBrancoLivro(r);
  }
  auto pagamento = [&](const MovimentoLivro& m, const QString& tipo) {
    LinhaPaginada(r);
    int l = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, l, LarguraLivro(tipo, col_.tipo));
    r.ImprimeTexto(NomeCol(false), l, LarguraLivro(m.nome, 30));
    r.ImprimeTexto(col_.debito, l, ValorLivroImpresso(-m.valor));
    if (!m.obs.trimmed().isEmpty()) Observacao(r, l, LarguraLivro(m.obs, col_.nome));
  };
  for (const MovimentoLivro& m : leitura_.pagosCheque) pagamento(m, QStringLiteral("PagCheq  "));
  for (const MovimentoLivro& m : leitura_.pagosConta) pagamento(m, QStringLiteral("Dinheiro "));
}

void tRelLivCai::ImprimirLancamentos(tRelSof1& r, const SomasLivroCaixa& s) {
  for (const LancamentoImpressoLivro& e : leitura_.lancamentos) {
    const LancamentoLivro& l = e.lancamento;
    // Cash received is in the money rows; a linked change is counted silently.
    if (l.tipo == 14 || (l.tipo == 7 && l.trocoVinculado)) continue;
    LinhaPaginada(r);
    int linha = r.texto.LinhaAtualTexto + 1;
    const QString nota = l.tipo == 7 ? QStringLiteral("nao vinculado") : QString();
    r.ImprimeTexto(1, linha, LarguraLivro(QStringLiteral("LanCc    "), col_.tipo));
    r.ImprimeTexto(NomeCol(false), linha, LarguraLivro(e.tipoNome + u' ' + nota, 30));
    r.ImprimeTexto(l.valor < Decimal() ? col_.debito : col_.valor, linha, ValorLivroImpresso(l.valor));
    if (!e.doc.isEmpty()) Observacao(r, linha, LarguraLivro(e.doc, 25));
    if (!imobiliario_ || !e.contrato) continue;
    LinhaPaginada(r);
    ImprimirContrato(r, r.texto.LinhaAtualTexto + 1, *e.contrato);
  }
  if (imobiliario_ || s.troco >= Decimal()) return;
  LinhaPaginada(r);
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, LarguraLivro(QStringLiteral("LanCC    "), col_.tipo));
  r.ImprimeTexto(NomeCol(false), l, LarguraLivro(QStringLiteral("Troco"), 30));
  r.ImprimeTexto(col_.debito, l, ValorLivroImpresso(s.troco));
}

void tRelLivCai::ImprimirTotais(tRelSof1& r, const SomasLivroCaixa& s) {
  const bool oitenta = cbImpRed->isChecked();
  const int v = col_.valor;
  int l = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, l, LinhaLivro(col_.largura, u'='));
  if (!oitenta) {
    r.ImprimeTexto(1, ++l, QStringLiteral("Soma Dinheiro"));
    r.ImprimeTexto(v, l, ValorLivroImpresso(s.SomaEntDin));
    r.ImprimeTexto(col_.debito, l, ValorLivroImpresso(-s.SomaSaiDin));
  }
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Saldo do Dia"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(s.SomaEntDin - s.SomaSaiDin));
  r.ImprimeTexto(1, ++l, QStringLiteral("Saldo Anterior"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(s.SaldoAnt));
  r.ImprimeTexto(1, ++l, QStringLiteral("Dinheiro em Caixa"));
  r.ImprimeTexto(v - 10, l, QStringLiteral("===>"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(s.ValDinCai));
  l += 2;
  r.ImprimeTexto(1, l, LinhaLivro(col_.largura, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Cheques em Caixa"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(s.chequesVista + s.chequesPredata));
  if (!oitenta) {
    r.ImprimeTexto(v + 13, l, QStringLiteral("À Vista:"));
    r.ImprimeTexto(v + 20, l, ValorLivroImpresso(s.chequesVista));
    if (s.chequesPredata != Decimal()) {
      r.ImprimeTexto(v + 38, l, QStringLiteral("Pré-datado:"));
      r.ImprimeTexto(v + 50, l, ValorLivroImpresso(s.chequesPredata));
    }
  }
  if (cbCheNaoCon->isChecked()) {
    r.ImprimeTexto(1, ++l, QStringLiteral("Cheques Não Conciliados"));
    r.ImprimeTexto(v + 5, l, ValorLivroImpresso(leitura_.naoConciliados));
  }
  l += 2;
  r.ImprimeTexto(1, l, LinhaLivro(col_.largura, u'-'));
}

void tRelLivCai::ImprimirCartoes(tRelSof1& r, const SomasLivroCaixa& s) {
  const bool oitenta = cbImpRed->isChecked();
  const int v = col_.valor;
  int l = r.texto.LinhaAtualTexto;
  Decimal taxas;
  for (const auto& [operadora, soma] : s.cartoes) {
    if (soma <= Decimal()) continue;
    const ResultadoPg b = ExecutarMeu(QStringLiteral("select coalesce(rtrim(ban), ''), coalesce(poradm, 0)::numeric from banco where cod = $1"),
                                      {operadora});
    const Decimal porAdm = b.Linhas() > 0 ? DecimalEm(b, 0, 1) : Decimal();
    const Decimal taxa = TaxaCartaoLivro(soma, porAdm);
    taxas += taxa;
    r.ImprimeTexto(1, ++l, b.Linhas() > 0 ? TextoEm(b, 0, 0) : QString());
    r.ImprimeTexto(v, l, ValorLivroImpresso(soma));
    if (oitenta) continue;
    r.ImprimeTexto(v + 20, l, QStringLiteral("% Adm: "));
    r.ImprimeTexto(v + 27, l, porAdm.Formatar(2, false));
    r.ImprimeTexto(v + 38, l, QStringLiteral("Valor Adm: "));
    r.ImprimeTexto(v + 50, l, ValorLivroImpresso(taxa));
  }
  r.ImprimeTexto(1, ++l, QStringLiteral("Total Vendas no Cartão"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(s.totalCartao));
  if (!oitenta) {
    r.ImprimeTexto(v + 38, l, QStringLiteral("Total Adm: "));
    r.ImprimeTexto(v + 50, l, ValorLivroImpresso(taxas));
  }
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
}

void tRelLivCai::ImprimirVendas(tRelSof1& r) {
  const int v = col_.valor;
  int l = r.texto.LinhaAtualTexto;
  const QString empresa = eCodCat->text().trimmed() + u' ' + eCat->text();
  if (leitura_.vendas.empty()) {
    r.ImprimeTexto(1, ++l, QStringLiteral("Não existem Vendas na Categoria: ") + empresa);
    r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
    return;
  }
  Decimal somas[4];
  for (const VendaDiaLivro& venda : leitura_.vendas) {
    somas[static_cast<int>(venda.classe)] += venda.valLiq;
    if (venda.classe == ClasseVendaLivro::Carteira && comanda_ && cbComanda->isChecked())
      comandas_.emplace(std::pair{venda.numMes, venda.cod}, venda.valLiq);
  }
  r.ImprimeTexto(1, ++l, QStringLiteral("Quantidade de Vendas"));
  if (!eCodCat->text().trimmed().isEmpty()) r.ImprimeTexto(22, l, QStringLiteral("da Categoria: ") + empresa);
  r.ImprimeTexto(v, l, QString::number(leitura_.vendas.size()).rightJustified(10));
  const std::pair<const char*, ClasseVendaLivro> classes[] = {{"Vendas a Vista", ClasseVendaLivro::Vista},
                                                              {"Vendas a Prazo", ClasseVendaLivro::Prazo},
                                                              {"Vendas em Carteira", ClasseVendaLivro::Carteira},
                                                              {"Vendas sem Financeiro", ClasseVendaLivro::SemFinanceiro}};
  Decimal total;
  for (const auto& [rotulo, classe] : classes) {
    r.ImprimeTexto(1, ++l, QString::fromUtf8(rotulo));
    r.ImprimeTexto(v, l, ValorLivroImpresso(somas[static_cast<int>(classe)]));
    total += somas[static_cast<int>(classe)];
  }
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Total de Vendas"));
  r.ImprimeTexto(v, l, ValorLivroImpresso(total));
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
}

// At column 67 the property, the contract and the user who received;
// without a contract the receivable's note.
void tRelLivCai::ImprimirContrato(tRelSof1& r, int linha, const ContratoLivro& c) {
  if (!c.achado) {
    r.ImprimeTexto(67, linha, c.obsReceber.isEmpty() ? QStringLiteral("Recebimento Avulso") : c.obsReceber.left(40));
    return;
  }
  r.ImprimeTexto(67, linha, c.imovel.left(27));
  r.ImprimeTexto(95, linha, QStringLiteral("Con: ") + QString::number(c.cod));
  if (c.temUsuario) r.ImprimeTexto(110, linha, QStringLiteral("Usu: ") + c.usuario);
}

void tRelLivCai::ImprimirParcelaImovel(tRelSof1& r, const ParcelaImovelLivro& p) {
  LinhaPaginada(r);
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, QStringLiteral("Par: ") + p.numPar);
  r.ImprimeTexto(10, l, QStringLiteral("Ven: ") + DataLivro(p.vencimento));
  r.ImprimeTexto(31, l, QStringLiteral("Pag: ") + DataLivro(p.pagamento));
  r.ImprimeTexto(52, l, QStringLiteral("Val: ") + p.valor.Formatar(2, true).rightJustified(7));
  ImprimirContrato(r, l, p.contrato);
}

// After an instalment's last money row: every instalment its cheque paid,
// the change given back on the instalment (counted with the account's
// entries, shown here only) and a blank line.
void tRelLivCai::FimDaParcelaImovel(tRelSof1& r, const DinheiroImpressoLivro& ultima) {
  const auto parcelas = leitura_.parcelasDoCheque.find(ultima.dinheiro.codChRec);
  if (parcelas != leitura_.parcelasDoCheque.end())
    for (const ParcelaImovelLivro& p : parcelas->second) ImprimirParcelaImovel(r, p);
  const auto trocos = leitura_.trocosDaParcela.find(ultima.codParRec);
  if (trocos != leitura_.trocosDaParcela.end())
    for (const Decimal& troco : trocos->second) {
      LinhaPaginada(r);
      const int l = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, l, LarguraLivro(QStringLiteral("LanCc    "), col_.tipo));
      r.ImprimeTexto(NomeCol(false), l, LarguraLivro(QStringLiteral("Troco"), 30));
      r.ImprimeTexto(col_.debito, l, ValorLivroImpresso(troco));
    }
  LinhaEmBrancoLivro(r);
}

// The returned cheques of the day and what replaced them, with the
// replacing money summed by kind.
void tRelLivCai::ImprimirTrocas(tRelSof1& r) {
  if (leitura_.trocas.empty()) return;
  const TrocasDoDiaLivro t = ListarTrocasLivro(leitura_.trocas, eCodCc->text().trimmed().toInt(), data_);
  auto colunas = [&r](int l, const QStringList& textos) {
    const int cols[] = {1, 25, 35, 45, 55, 71};
    const int larguras[] = {23, 9, 9, 9, 15, 10};
    for (int i = 0; i < textos.size(); ++i) r.ImprimeTexto(cols[i], l, textos[i].left(larguras[i]));
  };
  LinhaPaginada(r);
  int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, QStringLiteral("Movimentações de Troca de cheques"));
  colunas(++l, {QStringLiteral("Banco"), QStringLiteral("Agencia"), QStringLiteral("Conta"), QStringLiteral("Cheque"),
                QStringLiteral("Valor"), QStringLiteral("Pré-Datado")});
  for (const TrocaChequeLivro& c : t.linhas) {
    LinhaPaginada(r);
    colunas(r.texto.LinhaAtualTexto + 1, {(c.devolvido ? QStringLiteral("Dev ") : QStringLiteral("Rec ")) + c.banco, c.agencia, c.conta,
                                          c.cheque, c.valor.Formatar(2, true), DataLivro(c.bomPara)});
  }
  LinhaPaginada(r);
  l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Totais Troca de Cheque"));
  r.ImprimeTexto(1, ++l, QStringLiteral("Dinheiro: ") + t.dinheiro.Formatar(2, true));
  r.ImprimeTexto(30, l, QStringLiteral("Cheque Vista: ") + t.chequesVista.Formatar(2, true));
  r.ImprimeTexto(60, l, QStringLiteral("Pré-Datado: ") + t.chequesPredata.Formatar(2, true));
  r.ImprimeTexto(1, ++l, LinhaLivro(col_.largura, u'-'));
}

// The sales met, in NumMes order, summed by NumMes without its last two
// characters.
void tRelLivCai::ImprimirComandas(tRelSof1& r) {
  if (!comanda_ || !cbComanda->isChecked()) return;
  const bool detalhado = rbDetalhado->isChecked();
  QString grupo;
  Decimal soma;
  bool primeiro = true;
  auto fecharGrupo = [&] {
    LinhaPaginada(r);
    int l = r.texto.LinhaAtualTexto;
    r.ImprimeTexto(1, ++l, QStringLiteral("Grupo ") + grupo);
    r.ImprimeTexto(col_.valor, l, ValorLivroImpresso(soma));
    r.ImprimeTexto(1, ++l, QString());
  };
  for (const auto& [chave, valor] : comandas_) {
    const QString g = chave.first.left(std::max<qsizetype>(0, chave.first.size() - 2));
    if (!primeiro && g != grupo) fecharGrupo(), soma = Decimal();
    primeiro = false;
    grupo = g;
    soma += valor;
    if (!detalhado) continue;
    LinhaPaginada(r);
    const int l = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, l, chave.first);
    r.ImprimeTexto(10, l, QString::number(chave.second));
    r.ImprimeTexto(col_.valor, l, ValorLivroImpresso(valor));
  }
  if (!primeiro) fecharGrupo();
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, LinhaLivro(col_.largura, u'-'));
}

void tRelLivCai::ImprimeSof() {
  tRelSof1& r = *RelSof1;
  Colunas();
  comandas_.clear();
  IniciarRelatorioTexto(r, 8, col_.largura, nullptr);
  Cabecalho(r);
  const SomasLivroCaixa s = SomarLivroCaixa(leitura_.Dia(), data_);
  SomaEntDin = s.SomaEntDin, SomaSaiDin = s.SomaSaiDin, SaldoAnt = s.SaldoAnt, ValDinCai = s.ValDinCai;
  if (rbDetalhado->isChecked()) {
    ImprimirDinheiro(r, s);
    ImprimirMovimentos(r);
    ImprimirLancamentos(r, s);
  } else {
    // The sales met count in the comanda groups whatever the detail.
    for (const DinheiroImpressoLivro& d : leitura_.dinheiro)
      if (d.venda.encontrada && comanda_ && cbComanda->isChecked())
        comandas_.emplace(std::pair{d.venda.numMes, d.venda.cod}, d.venda.valLiq);
  }
  if (!r.SeCabe(static_cast<int>(s.cartoes.size()) + 20)) {
    r.EjectTexto();
    Cabecalho(r);
  }
  ImprimirTotais(r, s);
  if (imobiliario_) {
    ImprimirTrocas(r);
  } else {
    ImprimirCartoes(r, s);
    ImprimirVendas(r);
    ImprimirComandas(r);
  }
  r.finalizar(true);
}
