#include "production/planning/rprocen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIntValidator>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_rprocen.h"

namespace {

struct CampoPagTra {
  const char* nome;
  TFieldType tipo;
  const char* titulo;
};
const CampoPagTra kCamposPagTra[] = {
    {"Sel", TFieldType::ftBoolean, " "},          {"CodPedPro", TFieldType::ftInteger, "O.P."},
    {"CodTra", TFieldType::ftInteger, "Transf."}, {"DatTra", TFieldType::ftDate, "Data"},
    {"Qua", TFieldType::ftFloat, "Quant."},       {"Val", TFieldType::ftNumeric, "Valor"},
    {"CodIteVal", TFieldType::ftInteger, ""},
};

// One half of the report query: the transfers whose origin ("Sai") or
// destination ("Ent") is the cost centre.
QString MetadeProCen(bool saida, const QString& condicoes) {
  const QString centro = saida ? QStringLiteral("codcelori") : QStringLiteral("codceldes");
  return QStringLiteral(
             "select transfer.codpedpro, transfer.cod, '%1'::text as sit, transfer.%2 as codcencus, cencus.cencus, "
             "transfer.dat, transfer.pag, transfer.datpag, transfer.codpedsai\n"
             "from transfer left join cencus on cencus.cod = transfer.%2\n"
             "left join itetra on itetra.codtra = transfer.cod\n"
             "left join mercador on mercador.cod = itetra.codmer\n"
             "where (not(transfer.%2 is null))%3\n")
      .arg(saida ? QStringLiteral("Sai") : QStringLiteral("Ent"), centro, condicoes);
}

QDate DataProCen(const QString& iso) { return QDate::fromString(iso.left(10), Qt::ISODate); }

}  // namespace

tRelProCen::tRelProCen(QWidget* dono) : TForm(dono) {
  Ui::tRelProCen ui;
  ui.setupUi(this);
  eCodPedProIni = ui.eCodPedProIni, eCodPedProFin = ui.eCodPedProFin, rgTipRel = ui.rgTipRel, rgSta = ui.rgSta;
  eNomCamCli = ui.eNomCamCli, cbSemPen = ui.cbSemPen, cbApeRec = ui.cbApeRec, cbImpTam = ui.cbImpTam;
  cbApePag = ui.cbApePag, cbVisDadPed = ui.cbVisDadPed, eCodMar = ui.eCodMar, eCodSecMer = ui.eCodSecMer;
  eCodSubSecMer = ui.eCodSubSecMer, eCodMer = ui.eCodMer, eCodCenCus = ui.eCodCenCus, eDat = ui.eDat;
  eCodOpePro = ui.eCodOpePro, bImp = ui.bImp, pPag = ui.pPag, eTotPec = ui.eTotPec, eTotVal = ui.eTotVal;
  eDatPag = ui.eDatPag, dbPagTra = ui.dbPagTra, eCodFor = ui.eCodFor, Button2 = ui.Button2;
  auto* barra = new QMenuBar(this);
  layout()->setMenuBar(barra);
  Fechar1 = barra->addAction(QStringLiteral("&Fechar"));
  AoClicar(Fechar1, [this] { Close(); });
  for (QLineEdit* e : {eCodPedProIni, eCodPedProFin}) e->setValidator(new QIntValidator(0, 2147483647, e));
  rgTipRel->SetItems({QStringLiteral("Detalhado"), QStringLiteral("Resumido"), QStringLiteral("Soma Geral"),
                      QStringLiteral("Por Mês")});
  rgTipRel->SetItemIndex(0);
  rgSta->SetItems({QStringLiteral("Aberta"), QStringLiteral("Concluída"), QStringLiteral("Ambas")});
  rgSta->SetItemIndex(0);
  eNomCamCli->SetItems({QStringLiteral("Fantasia"), QStringLiteral("Razão")});
  eNomCamCli->SetItemIndex(0);

  tPagTra = new TabelaMemoria(this);
  tPagTra->setObjectName(QStringLiteral("tPagTra"));
  // A field without a title travels with its row unseen.
  for (const CampoPagTra& c : kCamposPagTra) {
    auto* campo = tPagTra->AdicionarCampo(QLatin1String(c.nome), c.tipo);
    campo->DisplayLabel = QString::fromUtf8(c.titulo);
    campo->Visible = *c.titulo != 0;
  }
  tPagTra->Open();
  tPagTra->FieldByName(QStringLiteral("Val"))->DisplayFormat = QStringLiteral("###,##0.00");
  tPagTra->FieldByName(QStringLiteral("DatTra"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  dsPagTra = new TDataSource(this);
  dsPagTra->SetDataSet(tPagTra);
  dbPagTra->SetDataSource(dsPagTra);
  dbPagTra->SeteValRegSelVal(eTotVal);
  dbPagTra->SetValRegSelCam(QStringLiteral("val"));
  dbPagTra->viewport()->installEventFilter(this);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  pPag->hide();

  vOriPro = LerTabelaConfig(QStringLiteral("OriPro"), QStringLiteral("pedido"));
  PrepararFormulario(*this);
  for (int i = 0; i < rgTipRel->Items().size(); ++i)
    connect(rgTipRel->Botao(i), &QRadioButton::toggled, this, [this](bool marcado) {
      if (marcado) rgTipRelClick();
    });
  rgTipRelClick();
  setWindowState(windowState() | Qt::WindowMaximized);
}

tRelProCen::~tRelProCen() = default;

void tRelProCen::rgTipRelClick() {
  const int tipo = rgTipRel->ItemIndex();
  const bool detalhado = tipo == 0, porMes = tipo == 3;
  for (QCheckBox* c : {cbSemPen, cbApeRec, cbImpTam, cbApePag}) c->setChecked(false);
  cbSemPen->setEnabled(!detalhado && !porMes);
  cbApeRec->setEnabled(detalhado);
  cbImpTam->setEnabled(!porMes);
  cbApePag->setEnabled(!porMes);
}

QString tRelProCen::MontarConsulta(QVariantList& valores) const {
  const auto parametro = [&valores](const QVariant& v) {
    valores << v;
    return QStringLiteral("$") + QString::number(valores.size());
  };
  const auto condicoes = [&](bool saida) {
    QString c;
    const QString ini = eCodPedProIni->text().trimmed(), fin = eCodPedProFin->text().trimmed();
    // A start without an end takes every order from the start on.
    if (!ini.isEmpty()) {
      c += QStringLiteral(" and transfer.codpedpro>=") + parametro(ini.toInt()) + QStringLiteral("::integer");
      if (!fin.isEmpty()) c += QStringLiteral(" and transfer.codpedpro<=") + parametro(fin.toInt()) + QStringLiteral("::integer");
    }
    if (!eDat->DataSql().isEmpty()) c += QStringLiteral(" and transfer.dat ") + eDat->DataSql();
    if (!eCodCenCus->Text().trimmed().isEmpty())
      c += QStringLiteral(" and transfer.%1 ").arg(saida ? QStringLiteral("codcelori") : QStringLiteral("codceldes")) +
           eCodCenCus->StringSql();
    if (!saida && !eCodOpePro->Text().trimmed().isEmpty())
      c += QStringLiteral(" and transfer.codetades ") + eCodOpePro->StringSql();
    if (rgSta->ItemIndex() == 0) c += QStringLiteral(" and transfer.sta=0");
    if (rgSta->ItemIndex() == 1) c += QStringLiteral(" and transfer.sta=3");
    if (!eCodSecMer->Text().trimmed().isEmpty()) c += QStringLiteral(" and mercador.codsecmer ") + eCodSecMer->StringSql();
    if (!eCodSubSecMer->Text().trimmed().isEmpty())
      c += QStringLiteral(" and mercador.codsubsecmer ") + eCodSubSecMer->StringSql();
    if (!eCodMar->Text().trimmed().isEmpty()) c += QStringLiteral(" and mercador.codmar ") + eCodMar->StringSql();
    if (!eCodMer->Text().trimmed().isEmpty()) c += QStringLiteral(" and mercador.codbar ") + eCodMer->StringSql();
    return c;
  };
  return MetadeProCen(true, condicoes(true)) + QStringLiteral("union\n") + MetadeProCen(false, condicoes(false)) +
         QStringLiteral("order by codcencus, codpedpro, sit, cod");
}

bool tRelProCen::LerDados() {
  for (tEditFind* e : {eCodMar, eCodSecMer, eCodSubSecMer, eCodMer, eCodCenCus, eDat, eCodOpePro})
    if (!e->Text().trimmed().isEmpty() && !e->IsValid()) return false;
  QVariantList valores;
  const ResultadoPg r = ExecutarMeu(MontarConsulta(valores), valores);
  dados_ = {};
  ordens_.clear();
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaProCen x;
    x.codPedPro = InteiroEm(r, l, 0), x.cod = InteiroEm(r, l, 1), x.saida = TextoEm(r, l, 2) == QLatin1String("Sai");
    x.codCenCus = InteiroEm(r, l, 3), x.cenCus = TextoEm(r, l, 4).trimmed(), x.dat = DataProCen(TextoEm(r, l, 5));
    x.paga = InteiroEm(r, l, 6) == 1, x.datPag = DataProCen(TextoEm(r, l, 7)), x.codPedSai = InteiroEm(r, l, 8);
    if (ordens_.isEmpty() || ordens_.last() != x.codPedPro) ordens_ << x.codPedPro;
    dados_.linhas << x;
  }
  LerItens();
  return true;
}

// Every item of the report's transfers read once; the run picks them per transfer.
void tRelProCen::LerItens() {
  QList<int> transferencias;
  for (const LinhaProCen& l : dados_.linhas) transferencias << l.cod;
  // Every item, whatever the product filters: the payment pays a transfer whole.
  itensLidos_ = LerItensTransferencias(transferencias);
  QString produto;
  if (!eCodSecMer->Text().trimmed().isEmpty()) produto += QStringLiteral(" and mercador.codsecmer ") + eCodSecMer->StringSql();
  if (!eCodSubSecMer->Text().trimmed().isEmpty())
    produto += QStringLiteral(" and mercador.codsubsecmer ") + eCodSubSecMer->StringSql();
  if (!eCodMar->Text().trimmed().isEmpty()) produto += QStringLiteral(" and mercador.codmar ") + eCodMar->StringSql();
  if (!eCodMer->Text().trimmed().isEmpty()) produto += QStringLiteral(" and mercador.codbar ") + eCodMer->StringSql();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itetra.codtra, itetra.codmer, itetra.qua, itetra.val, mercador.codbar, mercador.mer, "
                     "mercador.codpad, mercador.codtam, itetra.cod "
                     "from itetra left join mercador on mercador.cod = itetra.codmer "
                     "where itetra.codtra = any($1::integer[])%1 order by itetra.codtra, itetra.cod")
          .arg(produto),
      {VetorPg(transferencias)});
  for (int l = 0; l < r.Linhas(); ++l)
    dados_.itens[InteiroEm(r, l, 0)].append({InteiroEm(r, l, 1), InteiroEm(r, l, 6), TextoEm(r, l, 4).trimmed(),
                                             TextoEm(r, l, 5).trimmed(), TextoEm(r, l, 7).trimmed(), DecimalEm(r, l, 2),
                                             DecimalEm(r, l, 3), InteiroEm(r, l, 8)});
  if (rgTipRel->ItemIndex() == 3) {
    const ResultadoPg v = ExecutarMeu(
        QStringLiteral("select transfer.codpedpro, transfer.codceldes, itetra.codmer, itetra.val from itetra "
                       "left join transfer on transfer.cod = itetra.codtra where transfer.codpedpro = any($1::integer[]) "
                       "order by itetra.cod"),
        {VetorPg(ordens_)});
    for (int l = 0; l < v.Linhas(); ++l) {
      const QString chave = DadosProCen::ChaveValorMes(InteiroEm(v, l, 0), InteiroEm(v, l, 1), InteiroEm(v, l, 2));
      if (!dados_.valoresMes.contains(chave)) dados_.valoresMes.insert(chave, DecimalEm(v, l, 3));
    }
  }
}

QStringList tRelProCen::LinhasFiltro() const {
  QStringList f;
  if (!eCodPedProIni->text().trimmed().isEmpty())
    f << QStringLiteral("Ordem de Corte.: ") + eCodPedProIni->text().trimmed() + QStringLiteral(" ate ") +
             eCodPedProFin->text().trimmed();
  const std::pair<tEditFind*, const char*> campos[] = {
      {eCodMer, "Referencia.....: "}, {eCodMar, "Marca..........: "},      {eCodSecMer, "Seção..........: "},
      {eCodSubSecMer, "Sub Seção......: "}, {eDat, "Data da Transf.: "}, {eCodCenCus, "Centro de Custo: "},
      {eCodOpePro, "Operação.......: "}};
  for (const auto& [e, rotulo] : campos)
    if (!e->Text().trimmed().isEmpty()) f << QString::fromUtf8(rotulo) + e->Descricao();
  f << QStringLiteral("Status.........: ") + rgSta->Items().value(rgSta->ItemIndex());
  return f;
}

void tRelProCen::bImpClick() {
  if (!LerDados()) return;
  pPag->setVisible(!eCodCenCus->Text().trimmed().isEmpty());
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\relProCen.ini"), [this] { ImprimeSof(); });
}

void tRelProCen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  OpcoesProCen o;
  o.tipo = static_cast<TipoRelProCen>(rgTipRel->ItemIndex());
  o.semPendencias = cbSemPen->isChecked(), o.apenasRecebidos = cbApeRec->isChecked();
  o.imprimirTamanhos = cbImpTam->isChecked(), o.apenasAPagar = cbApePag->isChecked();
  o.visualizarPedido = cbVisDadPed->isChecked();
  o.titulo = windowTitle(), o.filtros = LinhasFiltro();
  o.pedidoDeVenda = vOriPro.trimmed().compare(QLatin1String("pedido"), Qt::CaseInsensitive) == 0;
  const ResultadoPg centros = ExecutarMeu(QStringLiteral("select cod, cencus from cencus"));
  for (int l = 0; l < centros.Linhas(); ++l) o.nomesCentros.insert(InteiroEm(centros, l, 0), TextoEm(centros, l, 1).trimmed());
  if (o.visualizarPedido) {
    QList<int> pedidos;
    for (const LinhaProCen& l : dados_.linhas)
      if (l.codPedSai != 0) pedidos << l.codPedSai;
    const QString tabela = o.pedidoDeVenda ? QStringLiteral("ped") : QStringLiteral("pedsai");
    const QString nome = eNomCamCli->ItemIndex() == 1 ? QStringLiteral("raz") : QStringLiteral("fan");
    const ResultadoPg c = ExecutarMeu(QStringLiteral("select p.cod, cliente.cod || ' ' || coalesce(trim(cliente.%1), '') "
                                                     "from %2 p left join cliente on cliente.cod = p.codcli "
                                                     "where p.cod = any($1::integer[])")
                                          .arg(nome, tabela),
                                      {VetorPg(pedidos)});
    for (int l = 0; l < c.Linhas(); ++l) o.clientes.insert(InteiroEm(c, l, 0), TextoEm(c, l, 1));
  }
  if (o.imprimirTamanhos) LerTamanhosCores(o);
  IniciarRelatorioTexto(r, o.imprimirTamanhos ? 8 : 12, LarguraRelProCen(o.imprimirTamanhos), nullptr);
  // The counter on the form follows the lines read; "Cancelar" stops the
  // reading and what was summed is printed.
  std::unique_ptr<tContador> contador;
  const int lidas = LinhasLidasProCen(o, dados_);
  if (lidas > 0) {
    contador = std::make_unique<tContador>(this);
    contador->setObjectName(QStringLiteral("tContador"));
    contador->SetCanCancel(true);
    contador->SetMaxValue(lidas);
    contador->show();
    contador->raise();
  }
  const ResultadoProCen res = ImprimirProducaoCentroCusto(r, o, dados_, [&contador](int lida) {
    contador->SetProgress(lida);
    return !contador->Cancel();
  });
  contador.reset();
  PreencherPagamento(res.pagamento);
  eTotPec->setText(QString::number(res.pecasAPagar));
  r.finalizar(true);
}

void tRelProCen::LerTamanhosCores(OpcoesProCen& o) const {
  o.usaCores = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  o.usaTamanhos = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select cod, padmer from padmer"));
  for (int l = 0; l < c.Linhas(); ++l) o.nomesCores.insert(InteiroEm(c, l, 0), TextoEm(c, l, 1).trimmed());
  QStringList referencias;
  for (const QList<ItemProCen>& itens : dados_.itens)
    for (const ItemProCen& it : itens)
      if (!referencias.contains(it.codBar)) referencias << it.codBar;
  const ResultadoPg t = ExecutarMeu(
      QStringLiteral("select mercador.codbar, mercador.codtam from mercador join tamanho on tamanho.tam = mercador.codtam "
                     "where mercador.codbar = any($1::text[]) order by mercador.codbar, tamanho.ord, mercador.codtam"),
      {VetorTextosPg(std::vector<std::optional<QString>>(referencias.cbegin(), referencias.cend()))});
  for (int l = 0; l < t.Linhas(); ++l) {
    QStringList& tamanhos = o.tamanhosReferencia[TextoEm(t, l, 0).trimmed()];
    const QString tam = TextoEm(t, l, 1).trimmed();
    if (!tamanhos.contains(tam)) tamanhos << tam;
  }
}

void tRelProCen::PreencherPagamento(const QList<LinhaPagamentoProducao>& linhas) {
  tPagTra->Esvaziar();
  Decimal soma;
  for (const LinhaPagamentoProducao& l : linhas) {
    tPagTra->Append();
    const auto campo = [this](const char* n) { return tPagTra->FieldByName(QLatin1String(n)); };
    campo("Sel")->SetAsBoolean(true);
    campo("CodPedPro")->SetAsInteger(l.codPedPro);
    campo("CodTra")->SetAsInteger(l.codTra);
    campo("DatTra")->SetAsDate(l.datTra);
    campo("Qua")->SetAsFloat(l.qua.ParaDouble());
    campo("Val")->SetAsCurrency(l.val);
    campo("CodIteVal")->SetAsInteger(l.codIteVal);
    tPagTra->Post();
    soma += l.val;
  }
  tPagTra->First();
  dbPagTra->SetQuaRegSel(linhas.size());
  dbPagTra->SetValRegSelVal(soma);
}

QList<LinhaPagamentoProducao> tRelProCen::LinhasPagamento() const {
  QList<LinhaPagamentoProducao> linhas;
  for (int i = 0; i < tPagTra->RecordCount(); ++i) {
    tPagTra->SetRecNo(i + 1);
    const auto campo = [this](const char* n) { return tPagTra->FieldByName(QLatin1String(n)); };
    linhas.append({campo("Sel")->AsBoolean(), campo("CodPedPro")->AsInteger(), campo("CodTra")->AsInteger(),
                   campo("DatTra")->AsDate(), campo("Qua")->AsCurrency(), campo("Val")->AsCurrency(),
                   campo("CodIteVal")->AsInteger()});
  }
  return linhas;
}

bool tRelProCen::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == dbPagTra->viewport() && evento->type() == QEvent::MouseButtonRelease) dbPagTraCellClick();
  return TForm::eventFilter(objeto, evento);
}

void tRelProCen::dbPagTraCellClick() {
  const int atual = tPagTra->RecNo();
  eTotPec->setText(QString::number(PecasSelecionadasPagamento(LinhasPagamento())));
  if (atual > 0) tPagTra->SetRecNo(atual);
}

void tRelProCen::EsvaziarPagamento() {
  eTotPec->clear();
  tPagTra->Esvaziar();
  dbPagTra->SetQuaRegSel(0);
  dbPagTra->SetValRegSelVal(Decimal());
}

void tRelProCen::Button2Click() {
  PagamentoProducao p;
  p.vencimento = eDatPag->text();
  p.codFor = eCodFor->Text().trimmed();
  p.ordens = ordens_;
  p.linhas = LinhasPagamento();
  p.lidos = itensLidos_;
  const long long pagar = PagarTransferencias(p);
  if (p.linhas.isEmpty()) EsvaziarPagamento();
  if (pagar == 0 || !VerificarAcesso(QStringLiteral("cadpag"))) return;
  std::unique_ptr<TForm> lista(CriarFormulario(QStringLiteral("TRelPagar")));
  std::unique_ptr<TForm> cadastro(CriarFormulario(QStringLiteral("TCadPag")));
  if (!lista || !cadastro) return;
  cadastro->setProperty("AbrirNoCodigo", QString::number(pagar));
  cadastro->ShowModal();
}
