// The "Produtos" panel's item commands: items in through the product
// dialog and out again, each in one transaction with its tax rows, its
// fiscal stock, the note's totals and (when values change) the note's
// instalment plan.
#include <optional>
#include <QBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/dialogo_imposto_item.h"
#include "invoicing/form/estoque_fiscal.h"
#include "invoicing/form/exclusao_nota.h"
#include "invoicing/form/itens_nota.h"
#include "invoicing/form/plano_nota.h"
#include "invoicing/form/suspensao_cabecalho.h"
#include "sales/order/itementry/movinspro.h"

namespace {
QString CelulaGradeItem(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text().trimmed() : QString();
}

QPushButton* BotaoItens(QWidget* pai, QBoxLayout* linha, const char* nome, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), pai);
  b->setObjectName(QLatin1String(nome));
  b->setAutoDefault(false);
  linha->addWidget(b);
  return b;
}

}  // namespace

void FormNotaFiscal::CriarBotoesItens() {
  auto* linha = new QHBoxLayout;
  SpeedButton2 = BotaoItens(this, linha, "SpeedButton2", "&Inserir");
  SpeedButton1 = BotaoItens(this, linha, "SpeedButton1", "E&xcluir");
  SpeedButton3 = BotaoItens(this, linha, "SpeedButton3", "&Alterar");
  SpeedButton3->setEnabled(false);
  linha->addStretch();
  if (auto* pilha = qobject_cast<QBoxLayout*>(grdIte->parentWidget()->layout()))
    pilha->insertLayout(pilha->indexOf(grdIte), linha);
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

// The first steps of inserting and deleting items: a note in processing,
// printed, cancelled or denied, or whose signed document is fixed, keeps
// its items.
void FormNotaFiscal::ConferirItensPodemMudar(const QString& titulo) {
  const EstadoNota e = Estado();
  if (e.sitNfe != 1) grdIte->setFocus();
  if (auto r = RecusaItensNota(e, titulo)) {
    MostrarRecusa(*r);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

NotaDoItem FormNotaFiscal::NotaAtualDoItem() const {
  auto texto = [this](const char* campo) { return p->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
  NotaDoItem n;
  n.c = CodigoNota();
  n.cod = p->FieldByName(QStringLiteral("Cod"))->AsInteger();
  n.codCli = p->FieldByName(QStringLiteral("CodCli"))->AsInteger();
  n.ent = p->FieldByName(QStringLiteral("Ent"))->AsInteger();
  n.proTer = texto("ProTer"), n.cfop = texto("CFOP"), n.codCatCfo = texto("CodCatCfo"), n.uf = texto("UF");
  n.codTipCliFat = texto("CodTipCliFat");
  return n;
}

OpcoesItemNota FormNotaFiscal::OpcoesItens() const {
  OpcoesItemNota o;
  o.simplesNacional = LerValorIni(arquivoNFe_, QStringLiteral("Emitente"), QStringLiteral("CRT"), QStringLiteral("0"))
                          .trimmed() == QLatin1String("1");
  if (UsaAssImp == QLatin1String("1"))
    o.leitura = eCFOP->text().trimmed().startsWith(u'3') ? LeituraValorItem::MoedaEstrangeira : LeituraValorItem::Moeda;
  else
    o.leitura = LeituraPorFormato(vForValUni);
  if (!vDesMer.trimmed().isEmpty()) o.colunaDescricao = vDesMer.trimmed();
  return o;
}

void FormNotaFiscal::BitBtn1Click() {
  ConferirItensPodemMudar(QStringLiteral("Não pode Alterar"));
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  std::unique_ptr<TmovInsPro> dono(d.data());
  for (QWidget* w : std::initializer_list<QWidget*>{d->lPorCom, d->lValCus, d->ePorCom, d->eValCus}) w->setVisible(false);
  d->ForQua = QStringLiteral("%8.4f");
  d->ForVal = vForValUni;
  if (UsaAssImp == QLatin1String("1"))
    d->lVal->setText(eCFOP->text().trimmed().startsWith(u'3') ? QStringLiteral("Vlr Moeda Est.:")
                                                             : QStringLiteral("Vlr Venda:"));
  const OpcoesItemNota opcoes = OpcoesItens();
  for (bool seguir = true; seguir;) {
    d->eQua->setText(QStringLiteral("1"));
    if (d->ShowModal() != mrOk) break;
    PostarAntesDoDetalhe();
    for (int coluna = 0; seguir && coluna < d->sgQua->columnCount(); ++coluna) {
      ItemDigitadoNota item;
      item.codMer = CelulaGradeItem(d->sgQua, 0, coluna).toInt();
      item.qua = ConverterMoeda(CelulaGradeItem(d->sgQua, 2, coluna));
      if (item.qua <= Decimal() || item.codMer <= 0) continue;
      item.valor = d->eVal->text();
      item.observacao = d->mDesIte->toPlainText();
      seguir = InserirItemColuna(item, opcoes);
    }
  }
  dono.reset();
  Somar();
  VerificarCFO();
}

// One column of the dialog: the item, its taxes, its stock and the note's
// totals, all or nothing.  False when the note itself refused (changed at
// another workstation since the form read it): the command stops there.
bool FormNotaFiscal::InserirItemColuna(const ItemDigitadoNota& digitado, const OpcoesItemNota& opcoes) {
  const NotaDoItem nota = NotaAtualDoItem();
  SuspensaoCabecalho suspensao(*this);
  // Ended (rolled back) before a failure is told: no row stays locked while
  // the message waits.
  std::optional<TransacaoGuarda> transacao(std::in_place);
  if (auto recusa = RecusaNotaDoComando(
          [](const EstadoNota& e) { return RecusaItensNota(e, QStringLiteral("Não pode Alterar")); })) {
    transacao.reset();
    p->Refresh();
    recusa->Mostrar();
    return false;
  }
  int item = 0;
  try {
    AbrirItensDaNota(nota.c);
    tIteNot->Append();
    if (!PreencherItemNota(*tIteNot, nota, digitado, opcoes))
      throw tMeuErro(QStringLiteral("Mercadoria não Encontrada"));
    tIteNot->Post();
    item = tIteNot->FieldByName(QStringLiteral("cod"))->AsInteger();
    if (nota.proTer == QLatin1String("T") && nota.ent == 1)
      GravarUltimaCompraFiscal(digitado.codMer, tIteNot->FieldByName(QStringLiteral("ValVen"))->AsString());
    MoverTotaisNota(nota.c, item, 1, Decimal());
  } catch (const std::exception& e) {
    if (tIteNot->Editando()) tIteNot->Cancel();
    transacao.reset();
    if (!MostrarSeRecusa(e))
      ExibirMensagem(QStringLiteral("Erro desconhecido"),
                     QStringLiteral("Não foi possível inserir||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return true;
  }
  ItemImposto it;
  it.Cfop = nota.codCatCfo.isEmpty() ? nota.cfop : nota.codCatCfo;
  it.Uf = nota.uf;
  it.ClaFis = tIteNot->FieldByName(QStringLiteral("CodClaFis"))->AsString().trimmed();
  it.TipCliFat = nota.codTipCliFat;
  it.CodIte = QString::number(item);
  it.Quantidade = digitado.qua;
  it.ValorUnitario = tIteNot->FieldByName(QStringLiteral("ValVen"))->AsCurrency();
  it.DescontoUnitario = tIteNot->FieldByName(QStringLiteral("ValDes"))->AsCurrency();
  it.AliquotaIpi = AliquotaIpiProduto(digitado.codMer);
  it.Tipo = QStringLiteral("NOTFIS");
  it.Itens = tIteNot;
  it.ItemNovo = true;
  Decimal impostos;
  if (!GerarImpostosItem(it, impostos)) {
    transacao.reset();
    ExibirMensagem(QStringLiteral("Erro ao inserir impostos no item"), UltimaMensagemErro, 1, 1);
    return true;
  }
  if (MovimentaEstoqueFiscal(tIteNot->FieldByName(QStringLiteral("cfo"))->AsString(), nota.cfop))
    Estoque(QString::number(digitado.codMer), digitado.qua, nota.ent != 1);
  ConcluirMudancaItens(nota.c, impostos, *transacao);
  return true;
}

// The end of an item's transaction: the net value moved by the item's
// taxes, the plan gone (the values changed), the note and its items read
// again, the ICMS-credit remark, commit.
void FormNotaFiscal::ConcluirMudancaItens(int c, const Decimal& impostos, TransacaoGuarda& transacao) {
  if (impostos != Decimal())
    ExecutarMeu(QStringLiteral("update notfis set valliq = coalesce(valliq, 0) + $2::numeric where c = $1"),
                {c, impostos.TextoSimples()});
  ExcluirPlanoNota(c);
  p->Refresh();
  qIte->Close();
  qIte->Open();
  SomarImpostosNota(*qIte, *p);
  transacao.Confirmar();
  if (tParNotFis->Active()) tParNotFis->Refresh();
}

// The note's items in tIteNot.
void FormNotaFiscal::AbrirItensDaNota(int c) {
  tIteNot->Close();
  tIteNot->SetFilter(QStringLiteral("cnotfis = %1").arg(c));
  tIteNot->SetFiltered(true);
  tIteNot->Open();
}

void FormNotaFiscal::SpeedButton1Click() {
  ConferirItensPodemMudar(QStringLiteral("Não pode alterar"));
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const int linha = qIte->RecNo();
  ExcluirItem(qIte->FieldByName(QStringLiteral("cod"))->AsInteger());
  if (qIte->RecordCount() > 0) qIte->SetRecNo(std::min(linha, qIte->RecordCount()));
  Somar();
}

// The item, its tax rows and its stock out of the note in one transaction;
// a tax row of a tax no longer registered, or any failure, keeps it all.
// The note is locked first and the item read under it: an item deleted
// meanwhile at another workstation gives its stock back once only.
void FormNotaFiscal::ExcluirItem(int item) {
  const NotaDoItem nota = NotaAtualDoItem();
  SuspensaoCabecalho suspensao(*this);
  try {
    TransacaoGuarda transacao;
    BloquearNotaDoComando(
        [](const EstadoNota& e) { return RecusaItensNota(e, QStringLiteral("Não pode alterar")); });
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(codmer, 0), coalesce(qua, 0)::text, coalesce(cfo, '') from itenotfi "
                       "where cod = $1 and cnotfis = $2 for update"),
        {item, nota.c});
    if (r.Linhas() == 0)
      throw RecusaNaTransacao(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"));
    const ResultadoPg impostos = ExecutarMeu(
        QStringLiteral("select count(*) filter (where m.cod is null), coalesce(sum(case m.ope when 'C' then i.valimp "
                       "when 'D' then -i.valimp else 0 end), 0) from impnf i left join imposto m on m.cod = i.codimp "
                       "where i.coditenotfis = $1"),
        {item});
    if (InteiroEm(impostos, 0, 0) > 0) return;
    if (MovimentaEstoqueFiscal(TextoEm(r, 0, 2), nota.cfop))
      Estoque(QString::number(InteiroEm(r, 0, 0)), DecimalEm(r, 0, 1), nota.ent == 1);
    MoverTotaisNota(nota.c, item, -1, -DecimalEm(impostos, 0, 1));
    ExcluirLinhasItemNota(item);
    ConcluirMudancaItens(nota.c, Decimal(), transacao);
  } catch (const std::exception& e) {
    p->Refresh();
    qIte->Close();
    qIte->Open();
    MostrarSeRecusa(e);
  }
}
