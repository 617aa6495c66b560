#include "finance/treasury/plano/cplacon.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <memory>

#include "business/sql_meu.h"
#include "finance/treasury/plano/permissoes_plano.h"
#include "business/plano_contas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbgrid.h"
#include "ui_cplacon.h"

tcadPlaCon::tcadPlaCon(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  DeclararPermissoesPlanoContas();
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("PlaCon"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadPlaCon ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  tv = ui.tv;
  clUsu = ui.clUsu;
  lCreDeb = ui.lCreDeb;
  cbCreDeb = ui.cbCreDeb;
  eDemResExe = ui.eDemResExe;
  ListagemPlanos = ui.ListagemPlanos;
  DBGrid1 = ui.DBGrid1;
  cbCreDeb->addItems({QStringLiteral("C"), QStringLiteral("D")});
  ui.cbBlo->ValueChecked = QStringLiteral("1");
  ui.cbBlo->ValueUnchecked = QStringLiteral("0");

  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1);
    ds.FieldByName(QStringLiteral("Blo"))->SetAsInteger(0);
  };
  p->BeforeEdit = [this](TDataSet& ds) { vCodAtu = ds.FieldByName(QStringLiteral("Cod"))->AsInteger(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  p->AfterOpen = [this](TDataSet&) { LigarValidacaoCodigo(); };
  p->AfterScroll = [this](TDataSet&) { MostrarDre(); };
  CriarColunasBusca();
  connect(tv, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* no) { NoSelecionado(no); });
  connect(clUsu, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { PermissaoMarcada(item); });
  connect(ListagemPlanos, &QAction::triggered, this, [this] { Listagem(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  LigarValidacaoCodigo();
  connect(Lista1, &QAction::toggled, this, [this] { AlinharArvore(); });
  AlinharArvore();
  lCreDeb->setVisible(false);
  cbCreDeb->setVisible(false);
  MostrarDre();
  OnShow = [this](TForm&) { Listar(); };
}

// The grid view puts the tree on the right, the record view on the left.
void tcadPlaCon::AlinharArvore() {
  auto* linha = qobject_cast<QBoxLayout*>(tv->parentWidget()->layout()->itemAt(1)->layout());
  if (!linha) return;
  linha->removeWidget(tv);
  linha->insertWidget(Lista1->isChecked() ? linha->count() : 0, tv);
}

// The grid shows the parent's code and the income-statement line's name
// beside each account, read from maps refreshed with the tree: one read per
// refresh instead of one per row drawn.
void tcadPlaCon::CriarColunasBusca() {
  p->AdicionarCampoCalculado(QStringLiteral("SeqPlaCon"), TFieldType::ftString, 15)->DisplayLabel =
      QStringLiteral("Cód. Sequêncial Pai");
  p->AdicionarCampoCalculado(QStringLiteral("DemResExe"), TFieldType::ftString, 30)->DisplayLabel = QStringLiteral("Nome DRE");
  LerNomesBusca();
  p->OnCalcFields = [this](TDataSet& d) {
    const TField* pai = d.FindField(QStringLiteral("CodPlaCon"));
    const TField* dre = d.FindField(QStringLiteral("CodDemResExe"));
    d.FieldByName(QStringLiteral("SeqPlaCon"))->SetValue(pai && !pai->IsNull() ? codigosPlano_.value(pai->AsInteger()) : QString());
    d.FieldByName(QStringLiteral("DemResExe"))->SetValue(dre && !dre->IsNull() ? linhasDre_.value(dre->AsInteger()) : QString());
  };
}

void tcadPlaCon::LerNomesBusca() {
  codigosPlano_.clear();
  linhasDre_.clear();
  const ResultadoPg contas = ExecutarMeu(QStringLiteral("select cod, trim(codseq) from placon"));
  for (int i = 0; i < contas.Linhas(); ++i) codigosPlano_.insert(InteiroEm(contas, i, 0), TextoEm(contas, i, 1));
  const ResultadoPg linhas = ExecutarMeu(QStringLiteral("select cod, trim(demresexe) from demresexe"));
  for (int i = 0; i < linhas.Linhas(); ++i) linhasDre_.insert(InteiroEm(linhas, i, 0), TextoEm(linhas, i, 1));
}

void tcadPlaCon::LigarValidacaoCodigo() {
  if (TField* f = p->FindField(QStringLiteral("CodSeq")))
    f->OnValidate = [this](TField& campo) { ConferirCodigo(campo.AsString()); };
}

// Codes are unique over every row, deleted ones included: a deleted account
// that kept its allocations keeps its code too.
void tcadPlaCon::ConferirCodigo(const QString& codSeq) {
  if (!p->Editando()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select count(*), coalesce(min(cod), 0) from placon where trim(codseq) = $1"),
                                    {codSeq.trimmed()});
  const int quantos = InteiroEm(r, 0, 0);
  const int cod = InteiroEm(r, 0, 1);
  const TField* proprio = p->FieldByName(QStringLiteral("Cod"));
  if (quantos >= 2 || (quantos == 1 && (proprio->IsNull() || cod != proprio->AsInteger())))
    throw tMeuErro(QStringLiteral("Código Seqüêncial já existe"));
}

void tcadPlaCon::AntesDeGravar() {
  TField* pai = p->FieldByName(QStringLiteral("CodPlaCon"));
  const QString codigoPai = CodigoPaiPlanoContas(p->FieldByName(QStringLiteral("CodSeq"))->AsString());
  if (codigoPai.isEmpty()) {
    pai->Clear();
    return;
  }
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from placon where trim(codseq) = $1 order by cod limit 1"), {codigoPai});
  if (r.Linhas() == 0) {
    pai->Clear();
    ExibirMensagem(QStringLiteral("Não pode confirmar"),
                   QStringLiteral("O Plano de Contas ") + codigoPai + QStringLiteral(" não foi encontrado"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  pai->SetAsInteger(InteiroEm(r, 0, 0));
}

void tcadPlaCon::DepoisDeGravar() {
  if (vCodAtu != 0) ApagarPlanoContasSemUso(vCodAtu);
  Listar();
}

void tcadPlaCon::MostrarDre() {
  const TField* dre = p->Active() ? p->FindField(QStringLiteral("CodDemResExe")) : nullptr;
  if (!dre || dre->IsNull()) {
    eDemResExe->clear();
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(demresexe) from demresexe where cod = $1"), {dre->AsInteger()});
  eDemResExe->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
}

void tcadPlaCon::Listar() {
  if (p->State() == TDataSetState::dsInsert || listando_) return;
  listando_ = true;
  LerNomesBusca();
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select trim(codseq), coalesce(codplacon, 0), (coalesce(ativo, 1) = 1)::int, trim(placon) from placon order by codseq"));
  std::vector<LinhaArvorePlano> linhas;
  for (int i = 0; i < r.Linhas(); ++i) linhas.push_back({TextoEm(r, i, 0), InteiroEm(r, i, 1), InteiroEm(r, i, 2) == 1});
  const QString lembrado = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("CodSeq"))->AsString().trimmed() : QString();
  {
    const QSignalBlocker bloqueio(tv);
    tv->clear();
    std::vector<QTreeWidgetItem*> nos;
    QTreeWidgetItem* selecionado = nullptr;
    for (const NoArvore& no : ArvorePlanoContas(linhas)) {
      const QString texto = linhas[no.linha].codSeq + QStringLiteral("  ") + TextoEm(r, no.linha, 3);
      auto* item = no.pai < 0 ? new QTreeWidgetItem(tv, {texto}) : new QTreeWidgetItem(nos[no.pai], {texto});
      nos.push_back(item);
      if (!lembrado.isEmpty() && linhas[no.linha].codSeq == lembrado) selecionado = item;
    }
    tv->expandAll();
    if (selecionado) tv->setCurrentItem(selecionado);
  }
  tv->setFocus();
  listando_ = false;
}

void tcadPlaCon::NoSelecionado(QTreeWidgetItem* no) {
  if (!no) return;
  const QString texto = no->text(0);
  // A name with a point hides the nature too, as the rule reads the text.
  const bool primeiroNivel = !texto.contains(u'.');
  lCreDeb->setVisible(primeiroNivel);
  cbCreDeb->setVisible(primeiroNivel);
  const QString codigo = texto.section(u' ', 0, 0);
  if (!p->Editando()) {
    for (p->First(); !p->Eof(); p->Next())
      if (p->FieldByName(QStringLiteral("CodSeq"))->AsString().trimmed() == codigo) break;
  }
  ListarPermissao(p->Eof() ? QString() : p->FieldByName(QStringLiteral("Cod"))->AsString());
}

void tcadPlaCon::ListarPermissao(const QString& CodPlaCon) {
  const QSignalBlocker bloqueio(clUsu);
  clUsu->clear();
  if (CodPlaCon.isEmpty()) return;
  for (const PermissaoPlano& u : PermissoesPlanoContas(CodPlaCon.toInt())) {
    auto* item = new QListWidgetItem(u.usuario, clUsu);
    item->setData(Qt::UserRole, QString::number(u.codUsu) + u'|' + u.usuario + u'|' + CodPlaCon);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(u.liberado ? Qt::Checked : Qt::Unchecked);
  }
}

void tcadPlaCon::PermissaoMarcada(QListWidgetItem* item) {
  if (clUsu->count() == 0 || !item) return;
  const QStringList partes = item->data(Qt::UserRole).toString().split(u'|');
  if (partes.size() < 3) return;
  GravarPermissaoPlanoContas(partes[0].toInt(), partes[2].toInt(), item->checkState() == Qt::Checked);
}
