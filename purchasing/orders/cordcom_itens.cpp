// The item buttons, the instalment plan, the profitability view and the
// supplier register of the purchase order form: the dialogs' answers
// handed to the item road (itens_ordem.h) once they are closed.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <memory>

#include "business/condicoes_pagamento.h"
#include "business/producao.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/editbarr.h"
#include "purchasing/orders/cordcom.h"
#include "purchasing/orders/itens_ordem.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/order/itementry/movinspro.h"

namespace {
const QString kAreaItensOrdem = QStringLiteral("CadPedEnt");

QString CelulaItensOrdem(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}
}  // namespace

bool tCadOrdCom::PodeMudarItens() {
  if (!p->Active()) return false;
  if (p->Editando()) p->Post();
  return CodigoAtual() > 0 && ItensOrdemLiberados(CodigoAtual());
}

void tCadOrdCom::PrepararDialogoItem(TmovInsPro& d, bool alterando) {
  d.NumTab = QString::number(TabelaPrecoPadrao);
  d.lVal->setText(QStringLiteral("Vlr Compra:"));
  TmovInsPro::AtivarBanda(d.pNovValVen, VerificarPermissao(QStringLiteral("VisNovValVen"), kAreaItensOrdem));
  TmovInsPro::AtivarBanda(d.pNumLot, false);
  d.ePorCom->setVisible(false), d.lPorCom->setVisible(false);
  d.eValCus->setVisible(false), d.lValCus->setVisible(false);
  d.Alterando = alterando;
  d.TipMov = kAreaItensOrdem;
  d.ForQua = vForQua;
  d.ForVal = vForVal;
}

void tCadOrdCom::LerPaineisItem(TmovInsPro& d, ImpostoItemOrdem& ipi, ImpostoItemOrdem& icmSub) const {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  ipi = {d.pInsImpIpi->isEnabled(), ConverterMoeda(d.eBasCalIpi->text()), ConverterMoeda(d.ePorBasCalIpi->text()), ConverterMoeda(d.eAliIpi->text()), d.eCodSitTriIpi->text().trimmed().toInt()};
  icmSub = {d.pInsImpIcm->isEnabled(), ConverterMoeda(d.eBasCalIcm->text()), ConverterMoeda(d.ePorBasCalIcm->text()),
            ConverterMoeda(d.eAliIcm->text()), d.eCodSitTriIcmSubTri->text().trimmed().toInt()};
}

void tCadOrdCom::BitBtn1Click() {
  if (!PodeMudarItens()) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, false);
  std::unique_ptr<AcompanhamentoItem> ultimas;
  if (VerificarPermissao(QStringLiteral("VisUltCom"), kAreaItensOrdem))
    ultimas = std::make_unique<AcompanhamentoItem>(*d, AcompanhamentoItem::Tipo::Compras);
  bool falhou = false;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    if (falhou) continue;
    EntradaItensOrdem e;
    e.CodOrdCom = CodigoAtual();
    for (int c = 0; c < d->sgQua->columnCount(); ++c)
      e.Variantes.append({CelulaItensOrdem(d->sgQua, 0, c).trimmed().toInt(), ConverterMoeda(CelulaItensOrdem(d->sgQua, 2, c))});
    e.Val = ConverterMoeda(d->eVal->text());
    e.ValCus = ConverterMoeda(d->eValCus->text());
    e.Obs = d->mDesIte->toPlainText();
    e.NovoValVen = d->eNovValVen->text();
    e.NovaDesFor = d->eNovDesFor->text();
    d->eNovDesFor->clear();
    LerPaineisItem(*d, e.Ipi, e.IcmSub);
    falhou = !InserirItensOrdem(e);
    p->Refresh();
    ReconstruirGrade();
    if (!e.Inseridos.isEmpty()) {
      OrdenarGrade(true);
      sgIte->setCurrentCell(std::max(0, LinhaDoItem(e.Inseridos.last())), 3);
    }
  }
  ultimas.reset();
  delete d;
  SomarItems();
}

void tCadOrdCom::SpeedButton3Click() {
  const int linha = sgIte->currentRow();
  if (!PodeMudarItens() || linha < 0 || linha >= sgIte->rowCount()) return;
  const int cod = CelulaItensOrdem(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(obs, '') from iteordcom where cod = $1"), {cod});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, true);
  d->eCodMer->setText(CelulaItensOrdem(sgIte, linha, 3));
  d->eCodPad->setText(CelulaItensOrdem(sgIte, linha, 16));
  d->eTam->setText(CelulaItensOrdem(sgIte, linha, 15));
  d->eQua->setText(CelulaItensOrdem(sgIte, linha, 6).remove(SeparadorMilharAtual()).trimmed());
  d->eVal->setText(CelulaItensOrdem(sgIte, linha, 7).remove(SeparadorMilharAtual()).trimmed());
  d->mDesIte->setPlainText(TextoEm(r, 0, 0));
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) {
    const auto preencher = [cod](int codImp, QLineEdit* base, QLineEdit* ali, QLineEdit* porBase, QLineEdit* sitTri) {
      const ResultadoPg t = ExecutarMeu(
          QStringLiteral("select coalesce(bascal, 0), coalesce(ali, 0), coalesce(porbascal, 0), coalesce(codsittri::text, '') "
                         "from impordcom where coditeordcom = $1 and codimp = $2"),
          {cod, codImp});
      if (t.Linhas() == 0) return;
      base->setText(DecimalEm(t, 0, 0).Formatar(2)), ali->setText(DecimalEm(t, 0, 1).Formatar(2));
      porBase->setText(DecimalEm(t, 0, 2).Formatar(2)), sitTri->setText(TextoEm(t, 0, 3));
    };
    preencher(CodigoImpostoIPI, d->eBasCalIpi, d->eAliIpi, d->ePorBasCalIpi, d->eCodSitTriIpi);
    preencher(CodigoImpostoICMSSUB, d->eBasCalIcm, d->eAliIcm, d->ePorBasCalIcm, d->eCodSitTriIcmSubTri);
  }
  if (d->ShowModal() == mrOk) {
    AlteracaoItemOrdem a;
    a.CodOrdCom = CodigoAtual(), a.CodItem = cod;
    a.Quantidade = ConverterMoeda(d->eQua->text());
    for (int c = 0; c < d->sgQua->columnCount(); ++c)
      if (ConverterMoeda(CelulaItensOrdem(d->sgQua, 2, c)) > Decimal()) a.Quantidade = ConverterMoeda(CelulaItensOrdem(d->sgQua, 2, c));
    a.Val = ConverterMoeda(d->eVal->text());
    a.Obs = d->mDesIte->toPlainText();
    LerPaineisItem(*d, a.Ipi, a.IcmSub);
    delete d;
    if (AlterarItemOrdem(a)) {
      p->Refresh();
      ReconstruirGrade();
      sgIte->setCurrentCell(std::max(0, LinhaDoItem(cod)), 3);
    }
  } else {
    delete d;
  }
  SomarItems();
}

void tCadOrdCom::SpeedButton1Click() {
  const int linha = sgIte->currentRow();
  if (!PodeMudarItens() || linha < 0 || linha >= sgIte->rowCount()) return;
  if (ExcluirItemOrdem(CodigoAtual(), CelulaItensOrdem(sgIte, linha, 0).toInt())) {
    sgIte->removeRow(linha);
    p->Refresh();
  }
  SomarItems();
}

void tCadOrdCom::bReCriParClick() {
  if (!p->Active()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  if (cod == 0) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseCondicoesPagamento)));
  auto* dialogo = dynamic_cast<CondicoesPagamento*>(f.get());
  if (!dialogo) return;
  EntradaCondicoesPagamento e;
  e.ValBru = ValorLiquido();
  e.ValImp = Decimal();
  e.DatVen = p->FieldByName(QStringLiteral("Dat"))->AsDate();
  e.vDatEmi = e.DatVen.toString(QStringLiteral("dd/MM/yyyy"));
  e.TipMov = u'O';
  dialogo->Preparar(e);
  if (!dialogo->MostrarModal()) return;
  std::vector<ParcelaOrdem> parcelas;
  if (dialogo->AplicarJuroEParcelas())
    for (const ParcelaCondicao& pc : dialogo->Parcelas()) parcelas.push_back({pc.DatVen, pc.ValPar + pc.ValImp});
  const Decimal por = dialogo->cdsConPag().Por;
  f.reset();
  GravarParcelasOrdem(cod, por, parcelas, e.ValBru);
  p->Refresh();
  MostrarPlano();
}

void tCadOrdCom::LucratividadeClick() {
  if (CodigoAtual() == 0) return;
  MostrarCustoPedido(QStringLiteral("iteordcom"), QStringLiteral("mercador"), QStringLiteral("QuaPed"), CodigoAtual(),
                     ValorLiquido(), QStringLiteral("codordcom"), true);
}

// The main window's timer opens the supplier register on it.
void tCadOrdCom::FornecedorClick() {
  if (CodigoAtual() == 0) return;
  Pg.gAbrirQuem = QStringLiteral("forneced");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = p->FieldByName(QStringLiteral("CodFor"))->AsString();
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
}
