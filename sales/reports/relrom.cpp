#include "sales/reports/relrom.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "foundation/db/campos_lista.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/order/cadpedsai.h"
#include "sales/reports/contador_relatorio.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_relrom.h"

namespace {
const CampoLista kCamposRomaneio[] = {
    {"Sel", TFieldType::ftBoolean, 0, " "},
    {"OrdEnt", TFieldType::ftString, 5, "Entr"},
    {"Cod", TFieldType::ftInteger, 0, "Pedido"},
    {"Dat", TFieldType::ftDate, 0, "Data"},
    {"ValLiq", TFieldType::ftNumeric, 0, "Valor Líquido", "0.00"},
    {"CodCli", TFieldType::ftInteger, 0, "Cód"},
    {"Raz", TFieldType::ftString, 60, "Razão Social"},
    {"Cid", TFieldType::ftString, 40, "Cidade"},
    {"ven", TFieldType::ftString, 40, "Vendedor"},
    {"ValBru", TFieldType::ftNumeric, 0, ""},
    {"Fan", TFieldType::ftString, 40, ""},
    {"ForPag", TFieldType::ftString, 40, ""},
};

const CampoLista kCamposItensRomaneio[] = {
    {"CodMer", TFieldType::ftInteger, 0, "Código"},
    {"CodBar", TFieldType::ftString, 13, "Referência"},
    {"Mer", TFieldType::ftString, 50, "Mercadoria"},
    {"Uni", TFieldType::ftString, 3, "Uni"},
    {"QuaVen", TFieldType::ftNumeric, 0, "Vendido", "0.00"},
    {"ValVen", TFieldType::ftNumeric, 0, "Valor", "0.00"},
    {"QuaEnt", TFieldType::ftNumeric, 0, "Entregue", "0.00"},
    {"QuaSep", TFieldType::ftInteger, 0, "Separado"},
    {"LocDep", TFieldType::ftString, 10, "Local"},
    {"PesBru", TFieldType::ftNumeric, 0, "Peso Bruto", "0.00"},
    {"PesLiq", TFieldType::ftNumeric, 0, "Peso Líquido", "0.00"},
};

const QString kSqlPedidosRomaneio = QStringLiteral(
    "select PedSai.Cod, PedSai.OrdEnt, PedSai.dat, PedSai.ValLiq, PedSai.ValBru, pedSai.CodCli, cliente.Raz, "
    "cliente.Fan, cidade.cid, vendedor.ven, pedSai.CodForPag, forPag.forPag from PedSai "
    "left join cliente on pedSai.codCli = cliente.cod left join vendedor on pedSai.codven = vendedor.cod "
    "left join cidade on cliente.codCid = cidade.cod left join forPag on pedSai.CodForPag = ForPag.cod "
    "where PedSai.rom = :rom order by PedSai.OrdEnt, PedSai.cod");

Decimal CampoDecimalRomaneio(const TDataSet& d, const char* nome) {
  return d.FieldByName(QLatin1String(nome))->AsCurrency();
}

// A new product row: the counts and sums start at zero, as the grid shows them.
void NovaLinhaRomaneio(TDataSet& t, int codMer) {
  t.Append();
  t.FieldByName(QStringLiteral("CodMer"))->SetAsInteger(codMer);
  for (const char* campo : {"QuaVen", "ValVen", "QuaEnt", "PesBru", "PesLiq"})
    t.FieldByName(QLatin1String(campo))->SetAsCurrency(Decimal());
  t.FieldByName(QStringLiteral("QuaSep"))->SetAsInteger(0);
}

void SomarCampoRomaneio(TDataSet& d, const char* nome, const Decimal& valor) {
  TField* f = d.FieldByName(QLatin1String(nome));
  f->SetAsCurrency(f->AsCurrency() + valor);
}
}  // namespace

trelRom::trelRom(QWidget* dono) : TForm(dono) {
  Ui::trelRom ui;
  ui.setupUi(this);
  eRom = ui.eRom, eSepMer = ui.eSepMer, eCodMer = ui.eCodMer, eMer = ui.eMer;
  MarcarCaixaDeReferencia(eCodMer);
  eCodSecMer = ui.eCodSecMer, eSecMer = ui.eSecMer;
  Button1 = ui.Button1, Button2 = ui.Button2, Button3 = ui.Button3, Button4 = ui.Button4, Button6 = ui.Button6;
  Button7 = ui.Button7, Button8 = ui.Button8, Button9 = ui.Button9, Button10 = ui.Button10;
  cbSemVal = ui.cbSemVal, cbFat = ui.cbFat, cbOrdIteLocDep = ui.cbOrdIteLocDep, DBGrid1 = ui.DBGrid1;
  tRom = new TabelaMemoria(this);
  tRom->setObjectName(QStringLiteral("tRom"));
  AdicionarCamposLista(*tRom, kCamposRomaneio);
  tRom->Open();
  tIte = new TabelaMemoria(this);
  tIte->setObjectName(QStringLiteral("tIte"));
  AdicionarCamposLista(*tIte, kCamposItensRomaneio);
  tIte->Open();
  dsRom = new TDataSource(this);
  dsRom->SetDataSet(tRom);
  dsIte = new TDataSource(this);
  dsIte->SetDataSet(tIte);
  DBGrid1->SetDataSource(dsRom);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(eCodMer, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("mercador"), {QStringLiteral("codbar")}, {eMer}, {QStringLiteral("mer")},
                       {eCodMer->text().trimmed()});
  });
  connect(eCodSecMer, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("secmer"), {QStringLiteral("cod")}, {eSecMer}, {QStringLiteral("secmer")},
                       {eCodSecMer->text().trimmed()});
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
  AoEnter(eSepMer, [this] { SepararMercadoria(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
  connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
  // The invoice copies need the invoicing module and its form.
  Button10->setVisible(RegCli.Cadastro[EmpresaAtual].NotaFiscal && FormularioRegistrado(QStringLiteral("tCadNotFis")));
  PrepararFormulario(*this);
}

QString trelRom::Carga() const { return eRom->text().trimmed(); }

void trelRom::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  tRom->Esvaziar();
  if (!Carga().isEmpty()) Button1Click();
  if (codPedSaiSel_ != 0) tRom->Locate(QStringLiteral("Cod"), codPedSaiSel_);
}

bool trelRom::Button1Click() {
  tRom->Esvaziar();
  consultado_ = false;
  if (Carga().isEmpty()) {
    ExibirMensagem(QStringLiteral("Romaneio não informado"), QStringLiteral("favor informar um romaneio."), 1, 1);
    return false;
  }
  Consulta q;
  AbrirConsultaRelatorio(&q, kSqlPedidosRomaneio, {{QStringLiteral("rom"), Carga()}});
  tRom->DisableControls();
  tRom->CopiarRegistros(q);
  {
    ContadorRelatorio contador(this, tRom->RecordCount(), false);
    for (tRom->First(); !tRom->Eof(); tRom->Next()) {
      tRom->Edit();
      tRom->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
      tRom->Post();
      contador.Avancar();
    }
  }
  tRom->First();
  tRom->EnableControls();
  consultado_ = true;
  DBGrid1->setFocus();
  return true;
}

bool trelRom::PedidosCarregados() { return consultado_ || Button1Click(); }

bool trelRom::LinhaDoProduto(int codMer) {
  if (tIte->Locate(QStringLiteral("CodMer"), codMer)) {
    tIte->Edit();
    return true;
  }
  Consulta m;
  AbrirConsultaRelatorio(&m, QStringLiteral("select codbar, mer, uni, locdep, codsecmer from mercador where cod = :cod"),
                         {{QStringLiteral("cod"), codMer}});
  const QString secao = eCodSecMer->text().trimmed();
  if (!m.IsEmpty() && !secao.isEmpty() && m.FieldByName(QStringLiteral("codsecmer"))->AsString().trimmed() != secao)
    return false;
  NovaLinhaRomaneio(*tIte, codMer);
  if (!m.IsEmpty())
    for (const char* campo : {"CodBar", "Mer", "Uni", "LocDep"}) {
      TField* f = tIte->FieldByName(QLatin1String(campo));
      f->SetAsString(m.FieldByName(QLatin1String(campo))->AsString().left(f->Size()));
    }
  return true;
}

void trelRom::CarregarItens() {
  tIte->Esvaziar();
  if (!PedidosCarregados()) return;
  tIte->DisableControls();
  ContadorRelatorio contador(this, tRom->RecordCount(), false);
  for (tRom->First(); !tRom->Eof(); tRom->Next()) {
    const Decimal bruto = CampoDecimalRomaneio(*tRom, "ValBru");
    const Decimal liquido = CampoDecimalRomaneio(*tRom, "ValLiq");
    Consulta itens;
    AbrirConsultaRelatorio(&itens,
                           QStringLiteral("select itepedsa.codmer, itepedsa.quaven, itepedsa.valven, "
                                          "mercador.pesbru, mercador.pesliq, mercador.cod is not null as existe "
                                          "from itepedsa left join mercador on mercador.cod = itepedsa.codmer "
                                          "where itepedsa.codped = :cod order by itepedsa.cod"),
                           {{QStringLiteral("cod"), tRom->FieldByName(QStringLiteral("Cod"))->AsInteger()}});
    for (itens.First(); !itens.Eof(); itens.Next()) {
      if (!LinhaDoProduto(itens.FieldByName(QStringLiteral("codmer"))->AsInteger())) continue;
      const Decimal qua = CampoDecimalRomaneio(itens, "quaven");
      // The order's discount spread over its items: multiplied before the
      // division so that no cent is lost to a rounded ratio.
      Decimal valor = qua * CampoDecimalRomaneio(itens, "valven");
      if (bruto != Decimal()) valor = valor * liquido / bruto;
      SomarCampoRomaneio(*tIte, "QuaVen", qua);
      SomarCampoRomaneio(*tIte, "ValVen", valor);
      if (itens.FieldByName(QStringLiteral("existe"))->AsBoolean()) {
        SomarCampoRomaneio(*tIte, "PesBru", qua * CampoDecimalRomaneio(itens, "pesbru"));
        SomarCampoRomaneio(*tIte, "PesLiq", qua * CampoDecimalRomaneio(itens, "pesliq"));
      }
      tIte->Post();
    }
    contador.Avancar();
  }
  tRom->First();
  tIte->First();
  tIte->EnableControls();
}

void trelRom::PesquisarNotFis(bool itens) {
  if (!itens || Carga().isEmpty()) return;
  Consulta q;
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select itenotfi.codmer, itenotfi.qua from notfis "
                                        "join itenotfi on itenotfi.cnotfis = notfis.c "
                                        "where notfis.rom = :rom order by notfis.ordent, notfis.cod, itenotfi.cod"),
                         {{QStringLiteral("rom"), Carga()}});
  for (q.First(); !q.Eof(); q.Next()) {
    if (!LinhaDoProduto(q.FieldByName(QStringLiteral("codmer"))->AsInteger())) continue;
    SomarCampoRomaneio(*tIte, "QuaEnt", CampoDecimalRomaneio(q, "qua"));
    tIte->Post();
  }
  tIte->First();
}

void trelRom::Button8Click() {
  CarregarItens();
  DBGrid1->SetDataSource(dsIte);
}

void trelRom::SepararMercadoria() {
  bool inteiro = false;
  const int cod = eSepMer->text().trimmed().toInt(&inteiro);
  if (!inteiro) {
    ExibirMensagem(QStringLiteral("Separação"), QStringLiteral("Código de mercadoria inválido."), 1, 1);
    eSepMer->selectAll();
    return;
  }
  if (tIte->Locate(QStringLiteral("CodMer"), cod)) {
    tIte->Edit();
  } else {
    NovaLinhaRomaneio(*tIte, cod);
    Consulta m;
    AbrirConsultaRelatorio(&m, QStringLiteral("select codbar, mer, uni from mercador where cod = :cod"),
                           {{QStringLiteral("cod"), cod}});
    if (!m.IsEmpty())
      for (const char* campo : {"CodBar", "Mer", "Uni"}) {
        TField* f = tIte->FieldByName(QLatin1String(campo));
        f->SetAsString(m.FieldByName(QLatin1String(campo))->AsString().left(f->Size()));
      }
  }
  TField* sep = tIte->FieldByName(QStringLiteral("QuaSep"));
  sep->SetAsInteger(sep->AsInteger() + 1);
  tIte->Post();
}

void trelRom::Button3Click() {
  QList<int> pedidos;
  for (tRom->First(); !tRom->Eof(); tRom->Next())
    if (tRom->FieldByName(QStringLiteral("Sel"))->AsBoolean())
      pedidos << tRom->FieldByName(QStringLiteral("Cod"))->AsInteger();
  tRom->First();
  if (pedidos.isEmpty()) return;
  QPointer<tcadPedSai> venda;
  if (!CriarFormulario(venda)) return;
  std::unique_ptr<tcadPedSai> liberar(venda.data());
  for (int cod : pedidos)
    if (venda->p->Locate(QStringLiteral("cod"), cod)) venda->OrcSofClick(nullptr);
}

// The load's own invoices, by delivery order and number, each printed as
// the invoice form's copy without preview.  The form is the one the main
// menu opens for issuing (own invoices) and is positioned by the invoice's
// key, since numbers repeat across models and series.
void trelRom::Button10Click() {
  if (Carga().isEmpty()) {
    ExibirMensagem(QStringLiteral("Romaneio não informado"), QStringLiteral("favor informar um romaneio."), 1, 1);
    return;
  }
  if (!VerificarAcesso(QStringLiteral("CadNotFis"))) return;
  Consulta q;
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select c from notfis where rom = :rom and proter = 'P' "
                                        "order by ordent, cod, c"),
                         {{QStringLiteral("rom"), Carga()}});
  if (q.IsEmpty()) {
    ExibirMensagem(QStringLiteral("Imprimir Cópia das Notas"),
                   QStringLiteral("Nenhuma nota fiscal emitida neste romaneio."), 4, 1);
    return;
  }
  QPointer<tCadNotFis> nota;
  if (!CriarFormulario(nota)) return;
  std::unique_ptr<tCadNotFis> liberar(nota.data());
  nota->ProTer = QStringLiteral("P");
  nota->p->SetFilter(QStringLiteral("ProTer='P'"));
  nota->p->SetFiltered(true);
  nota->p->Open();
  for (q.First(); !q.Eof(); q.Next())
    if (nota->p->Locate(QStringLiteral("c"), q.FieldByName(QStringLiteral("c"))->AsInteger()))
      nota->CpiadaNota2Click(false);
}
