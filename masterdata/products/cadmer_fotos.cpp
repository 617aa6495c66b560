// The product register's photo tab: the thumbnails of the reference, the
// viewer panel, storing a picture (from a file or the camera program),
// deleting one and making one the main photo.
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "business/filial_site.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/backup_imagens.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "masterdata/products/cadmer.h"
#include "foundation/geral/programas_externos.h"
#include "masterdata/products/fotos_produto.h"
#include "masterdata/products/miniaturas_fotos.h"

namespace {
bool NoSiteCadMerFotos(const TDataSet& p) {
  const TField* visSit = p.Active() ? p.FindField(QStringLiteral("VisSit")) : nullptr;
  return visSit && !visSit->IsNull() && visSit->AsInteger() == 1;
}

// A double click on the viewer's large picture.
class DuploCliqueFotoGrandeCadMer : public QObject {
public:
  DuploCliqueFotoGrandeCadMer(tcadMer& form, QObject* dono) : QObject(dono), form_(form) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(alvo, e);
    form_.EsconderFotoGrande();
    return true;
  }

private:
  tcadMer& form_;
};

// More than 20 days since the last image backup (DatUltBacIma).
bool BackupImagensAtrasadoCadMer() {
  const QDate ultimo = QDate::fromString(LerTabelaConfig(QStringLiteral("DatUltBacIma"), QStringLiteral("01/01/2015")).trimmed(),
                                         QStringLiteral("dd/MM/yyyy"));
  return !ultimo.isValid() || ultimo.daysTo(Relogio::Hoje()) > 20;
}
}  // namespace

void tcadMer::FotosClick() {
  const auto* item = Componente<QAction>(this, QStringLiteral("Fotos1"));
  MostrarAba(Componente<QWidget>(this, QStringLiteral("tsFot")), QStringLiteral("Fotos"), item->isChecked());
  CarregarFotos();
}

void tcadMer::MostrarAbaFotosLembrada() {
  const auto* item = Componente<QAction>(this, QStringLiteral("Fotos1"));
  if (item->isVisible() && item->isChecked()) FotosClick();
}

// The panel is shown lent to a dialog of its own: the dialog closes with it.
void tcadMer::EsconderFotoGrande() {
  QWidget* painel = iFotGra_;   // lent to its dialog, the panel is found from the picture
  while (painel && painel->objectName() != QLatin1String("pVisFot")) painel = painel->parentWidget();
  if (!painel) return;
  if (auto* dialogo = qobject_cast<TForm*>(painel->window()); dialogo && dialogo != this)
    dialogo->SetModalResult(mrCancel);
  painel->hide();
}

void tcadMer::CarregarFotos() {
  auto* aba = Componente<QWidget>(this, QStringLiteral("tsFot"));
  if (pc->currentWidget() != aba || pc->indexOf(aba) < 0 || !pc->isVisible()) return;
  EventosMiniaturas eventos;
  eventos.clique = [this](QLabel& m) { VerFoto(m.toolTip(), NumeroMiniatura(m.objectName())); };
  eventos.pressionar = [this](QLabel& m) { ArqFot = QFileInfo(m.toolTip()).fileName(); };
  QStringList danificadas;
  eventos.danificada = [&danificadas](const QString& arquivo) { danificadas << arquivo; };
  vTotFot = CarregarMiniaturasFotos(*Componente<QWidget>(this, QStringLiteral("pFotMin")),
                                    Componente<QMenu>(this, QStringLiteral("pmFot")), ReferenciaAtual(), eventos);
  bool excluiu = false;
  for (const QString& arquivo : danificadas) excluiu = ExcluirArquivoFoto(arquivo, false) || excluiu;
  if (excluiu) CarregarFotos();
}

void tcadMer::VerFoto(const QString& arquivo, int numero) {
  vNumIma = numero;
  vNomFotVis = arquivo;
  MostrarFotoVisualizador();
  ExibirPainelModal(Componente<QWidget>(this, QStringLiteral("pVisFot")), QStringLiteral("Fotos do produto"),
                    QStringLiteral("fVisFot"));
}

void tcadMer::MostrarFotoVisualizador() {
  QPixmap foto;
  foto.load(vNomFotVis);
  iFotGra_->setPixmap(foto);
  bAntFot_->setEnabled(vNumIma != 0);
  bProFot_->setEnabled(vNumIma < vTotFot);
}

void tcadMer::PassarFoto(int passo) {
  vNumIma += passo;
  const QString arquivo = ArquivoMiniatura(*Componente<QWidget>(this, QStringLiteral("pFotMin")), vNumIma);
  if (!arquivo.isEmpty()) vNomFotVis = arquivo;
  MostrarFotoVisualizador();
}

void tcadMer::SalvaImagem(const QString& arquivo) {
  const QString referencia = ReferenciaAtual();
  if (referencia.isEmpty()) return;
  const QString gravada = ArmazenarFotoProduto(PastaImagens, referencia, arquivo);
  if (!gravada.isEmpty() && NoSiteCadMerFotos(*p)) EnviarFotosSite(gravada, false);
  CarregarFotos();
}

void tcadMer::InserirFotoClick() {
  PedidoArquivo pedido;
  pedido.filtro = QStringLiteral("Imagens JPEG (*.jpg *.JPG)");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return;
  if (QFileInfo(escolha.first()).suffix().toUpper() != QLatin1String("JPG")) {
    ExibirMensagem(QStringLiteral("Erro ao Carregar Imagem"), QStringLiteral("Favor Inserir Imagens com a Extensão .jpg (tipo fotos)"),
                   4, 1);
  } else {
    SalvaImagem(escolha.first());
  }
  if (BackupImagensAtrasadoCadMer() &&
      ExibirMensagem(QStringLiteral("Fazer Backup das imagens"),
                     QStringLiteral("Faz mas de 20 dias que não é feito backup das | imagens. Reconmendamos salvar o backup em uma "
                                    "midia externa"),
                     2, 2) == 1)
    BackupImagens();
}

// The file goes; the site follows; after a second the main photo is taken
// over by the first of "b" to "k" when it was the one deleted.
bool tcadMer::ExcluirArquivoFoto(const QString& arquivo, bool recarregar) {
  if (!QFile::remove(arquivo)) {
    ExibirMensagem(QStringLiteral("Não Foi Possível Excluir o Arquivo."),
                   QStringLiteral("Favor verificar as permissões de alteração na pasta: ") + PastaImagens, 1, 1);
    return false;
  }
  if (NoSiteCadMerFotos(*p)) EnviarFotosSite(arquivo, true);
  Relogio::Dormir(1000);
  RestaurarFotoPrincipal(PastaImagens, ReferenciaAtual());
  if (recarregar) CarregarFotos();
  return true;
}

void tcadMer::ExcluirImagemClick() {
  if (ArqFot.isEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Imagem"), QStringLiteral("Confirma Exclusão"), 2, 2) != 1) return;
  ExcluirArquivoFoto(QDir(PastaImagens).filePath(ArqFot));
}

void tcadMer::ImagemPrincipalClick() {
  const QString referencia = ReferenciaAtual();
  if (ArqFot.isEmpty() || referencia.isEmpty()) return;
  const QString principal = NomeFotoProduto(referencia, u'a');
  if (ArqFot == principal) {
    ExibirMensagem(QStringLiteral("Esta já é a foto principal"), QString(), 4, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Alterando Imagem"),
                     QStringLiteral("Mudar esta foto para ser a principal e consequentemente a primeira a ser exibida"), 2,
                     2) != 1)
    return;
  TornarFotoPrincipal(PastaImagens, referencia, ArqFot);
  if (NoSiteCadMerFotos(*p))
    for (const QString& nome : {principal, ArqFot}) EnviarFotosSite(QDir(PastaImagens).filePath(nome), false);
  CarregarFotos();
}

void tcadMer::CameraClick() {
  const QString capturada = CapturarImagemCamera();
  if (!capturada.isEmpty()) SalvaImagem(capturada);
}

void tcadMer::PrepararFotos() {
  Componente<QAction>(this, QStringLiteral("Fotos1"))->setCheckable(true);
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmFot"));
  AoClicar(CriarItem(popup, QStringLiteral("ExcluirImagem1"), QStringLiteral("Excluir Imagem")),
           [this] { ExcluirImagemClick(); });
  AoClicar(CriarItem(popup, QStringLiteral("ImagemPrincipal1"), QStringLiteral("Imagem Principal")),
           [this] { ImagemPrincipalClick(); });
  auto botao = [this](const char* nome) { return Componente<QPushButton>(this, QString::fromLatin1(nome)); };
  // The viewer panel's parts, kept: while it is lent to its dialog it is not under the form.
  iFotGra_ = Componente<QLabel>(this, QStringLiteral("iFotGra"));
  bAntFot_ = botao("bAntFot");
  bProFot_ = botao("bProFot");
  iFotGra_->installEventFilter(new DuploCliqueFotoGrandeCadMer(*this, iFotGra_));
  connect(botao("bInsFot"), &QPushButton::clicked, this, [this] { InserirFotoClick(); });
  connect(botao("bExcFot"), &QPushButton::clicked, this, [] {
    ExibirMensagem(QStringLiteral("Excluir imagem"), QStringLiteral("Click na imagem com o botão direito do mouse"), 4, 1);
  });
  connect(botao("bCamFot"), &QPushButton::clicked, this, [this] { CameraClick(); });
  connect(botao("bAntFot"), &QPushButton::clicked, this, [this] { PassarFoto(-1); });
  connect(botao("bProFot"), &QPushButton::clicked, this, [this] { PassarFoto(1); });
  connect(this, &tcadMer::produtoMudou, this, [this] { CarregarFotos(); });
  connect(pc, &QTabWidget::currentChanged, this, [this] { CarregarFotos(); });
}
