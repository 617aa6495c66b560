#include "masterdata/parties/releticli.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <set>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "masterdata/parties/etiquetas_clientes.h"
#include "reports/engine/saidas.h"
#include "ui_releticli.h"

namespace {
const QString ArquivoEtiCli = QStringLiteral("\\ini\\EtiCli.ini");
const QString SecaoEtiCli = QStringLiteral("Cliente");
const char* const ColunasGradeEtiCli[] = {"Sel", "cod", "Raz", "Fan", "Rua", "Bai", "Cid", "Cep", "email"};
// What the grid shows over each of those columns; the export keeps the names.
const char* const TitulosGradeEtiCli[] = {"Sel.", "Código", "Razão Social", "Fantasia", "Endereço",
                                          "Bairro", "Cidade", "CEP", "E-mail"};

// The layout's edits and check boxes: each one's name is its key.
template <class Acao>
void ParaCadaControleEtiCli(QWidget* pagina, Acao acao) {
  for (QLineEdit* e : pagina->findChildren<QLineEdit*>()) acao(e, nullptr);
  for (QCheckBox* c : pagina->findChildren<QCheckBox*>()) acao(nullptr, c);
}
}  // namespace

tRelEtiCli::tRelEtiCli(QWidget* dono) : TForm(dono) {
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  q->SQL << QStringLiteral("select cliente.cod, raz, fan, rua, bai, cidade.cid || ' - ' || cidade.uf as cid, cep, cliente.*")
         << QStringLiteral("from cliente") << QStringLiteral("left join cidade on cidade.cod = cliente.codcid")
         << QStringLiteral("/*w*/") << QStringLiteral("order by raz");
  Ui::tRelEtiCli ui;
  ui.setupUi(this);
  pgc = ui.pgc; tsLayout = ui.tsLayout; grClientes = ui.grClientes;
  bSalvar = ui.bSalvar; bImprimir = ui.bImprimir; bCancelar = ui.bCancelar; bExportar = ui.bExportar;
  QStringList titulos;
  for (const char* c : TitulosGradeEtiCli) titulos << QString::fromUtf8(c);
  grClientes->setColumnCount(titulos.size());
  grClientes->setHorizontalHeaderLabels(titulos);
  grClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grClientes->installEventFilter(this);
  connect(grClientes, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
    if (coluna == 0) InverterMarca(linha);
  });
  connect(bSalvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
  connect(bImprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { Cancelado = true; });
  connect(bExportar, &QPushButton::clicked, this, [this] { ExportarClick(); });
  pgc->setCurrentIndex(0);
  LerLayout();
  OnShow = [this](TForm&) {
    if (grClientes->rowCount() == 0) CarregarClientes();
  };
}

void tRelEtiCli::LerLayout() {
  const TIni layout(ArquivoEtiCli);
  ParaCadaControleEtiCli(tsLayout, [&](QLineEdit* e, QCheckBox* c) {
    if (e) e->setText(layout.ReadString(SecaoEtiCli, e->objectName(), QStringLiteral("0")));
    if (c) c->setChecked(layout.ReadString(SecaoEtiCli, c->objectName()).trimmed() == QLatin1String("1"));
  });
}

void tRelEtiCli::SalvarClick() {
  TIni layout(ArquivoEtiCli);
  ParaCadaControleEtiCli(tsLayout, [&](QLineEdit* e, QCheckBox* c) {
    if (e) layout.WriteString(SecaoEtiCli, e->objectName(), e->text().trimmed());
    if (c) layout.WriteString(SecaoEtiCli, c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  });
  layout.Gravar();
}

// The query's rows into the grid, columns matched by name, every row marked.
void tRelEtiCli::CarregarClientes() {
  q->Close();
  q->SetConnection(Conexao);
  q->Open();
  grClientes->setRowCount(0);
  for (q->First(); !q->Eof(); q->Next()) {
    const int linha = grClientes->rowCount();
    grClientes->insertRow(linha);
    auto* sel = new QTableWidgetItem;
    sel->setCheckState(Qt::Checked);
    grClientes->setItem(linha, 0, sel);
    for (int c = 1; c < grClientes->columnCount(); ++c) {
      const TField* f = q->FindField(QString::fromLatin1(ColunasGradeEtiCli[c]));
      grClientes->setItem(linha, c, new QTableWidgetItem(f ? f->AsString().trimmed() : QString()));
    }
  }
}

void tRelEtiCli::InverterMarca(int linha) {
  QTableWidgetItem* sel = grClientes->item(linha, 0);
  if (sel) sel->setCheckState(sel->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool tRelEtiCli::Marcado(int linha) const {
  const QTableWidgetItem* sel = grClientes->item(linha, 0);
  return sel && sel->checkState() == Qt::Checked;
}

bool tRelEtiCli::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == grClientes && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space && grClientes->currentRow() >= 0) {
    InverterMarca(grClientes->currentRow());
    return true;
  }
  return TForm::eventFilter(objeto, evento);
}

void tRelEtiCli::ImprimirClick() {
  SalvarClick();
  if (grClientes->rowCount() == 0) CarregarClientes();
  QPrinter impressora;
  QPrintDialog dialogo(&impressora, this);
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted) return;
  Imprimir(impressora.printerName());
}

// The marked customers: the rows of q whose code is marked in the grid.
void tRelEtiCli::Imprimir(const QString& impressoraEscolhida) {
  std::set<QString> marcados;
  for (int l = 0; l < grClientes->rowCount(); ++l)
    if (Marcado(l)) marcados.insert(grClientes->item(l, 1)->text());
  const TIni layout(ArquivoEtiCli);
  const FolhaEtiquetas folha = LerFolhaEtiquetas(layout);
  PedidoSaidaGrafica pedido;
  pedido.impressora = impressoraEscolhida;
  pedido.aplicarPapel = false;
  pedido.titulo = windowTitle();
  std::unique_ptr<SaidaGrafica> saida = AbrirSaidaGrafica(pedido);
  const double pxX = saida->ResolucaoX() / 25.4, pxY = saida->ResolucaoY() / 25.4;
  // Each column once: the query repeats the customer's own columns.
  std::vector<std::pair<const TField*, CampoEtiqueta>> colunas;
  std::set<QString> vistos;
  for (const auto& f : q->Fields())
    if (vistos.insert(f->FieldName().toLower()).second) colunas.emplace_back(f.get(), LerCampoEtiqueta(layout, f->FieldName()));
  Cancelado = false;
  int i = 0, j = 0;
  bool paginaNova = false;
  for (q->First(); !q->Eof() && !Cancelado; q->Next()) {
    QCoreApplication::processEvents();
    if (Cancelado) break;
    if (!marcados.count(q->FieldByName(QStringLiteral("cod"))->AsString().trimmed())) continue;
    if (paginaNova) saida->NovaPagina();
    QPainter& pintor = saida->Pintor();
    for (const auto& [campo, posicao] : colunas) {
      if (!posicao.visivel) continue;
      QFont fonte = pintor.font();
      fonte.setPointSize(posicao.fonte > 0 ? posicao.fonte : 1);
      pintor.setFont(fonte);
      const QPoint ponto = PosicaoCampoEtiqueta(folha, posicao, i, j, pxX, pxY);
      pintor.drawText(ponto.x(), ponto.y() + QFontMetrics(fonte, pintor.device()).ascent(), campo->AsString().trimmed());
    }
    paginaNova = AvancarEtiqueta(folha, i, j);
  }
  saida->Terminar();
}

// Header and rows end each field with a tab; ".txt" is added to the name
// as typed, and the file is written whole.
void tRelEtiCli::ExportarClick() {
  if (grClientes->rowCount() == 0) CarregarClientes();
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Salvar;
  pedido.filtro = QStringLiteral("*.txt");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return;
  const QString nome = escolha.first();
  QString texto;
  for (const char* c : ColunasGradeEtiCli) texto += QString::fromLatin1(c) + u'\t';
  texto += QStringLiteral("\r\n");
  for (int l = 0; l < grClientes->rowCount(); ++l) {
    if (!Marcado(l)) continue;
    texto += QStringLiteral("True\t");
    for (int c = 1; c < grClientes->columnCount(); ++c) texto += grClientes->item(l, c)->text() + u'\t';
    texto += QStringLiteral("\r\n");
  }
  QSaveFile f(nome + QStringLiteral(".txt"));
  const QByteArray bytes = texto.toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    ExibirMensagem(QStringLiteral("Erro ao exportar"), nome + QStringLiteral(".txt|") + f.errorString(), 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Exportação Concluída"), QStringLiteral("O arquivo ") + nome + QStringLiteral(".txt foi salvo"), 4, 1);
}
