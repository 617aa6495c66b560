#include "foundation/ui/dialogos_qt.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/getval.h"
#include "foundation/ui/men.h"

namespace {
// The file chooser's list in Portuguese: Qt's model writes the dates and
// sizes in the workstation's language ("16 Dec"); here they are written as
// the rest of the program writes them.
class ArquivosEmPortugues : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& indice, int papel) const override {
    const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (papel != Qt::DisplayRole || !arquivos) return QIdentityProxyModel::data(indice, papel);
    const QModelIndex origem = mapToSource(indice);
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    if (indice.column() == 3) return portugues.toString(arquivos->lastModified(origem), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (indice.column() == 1 && !arquivos->isDir(origem)) return portugues.formattedDataSize(arquivos->size(origem));
    return QIdentityProxyModel::data(indice, papel);
  }
};

// Qt's own chooser (the same on every workstation), its columns as wide as
// what they show.
void PrepararEscolhaArquivo(QFileDialog& d) {
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  d.setProxyModel(new ArquivosEmPortugues(&d));
  // The list exists once the chooser runs.
  QTimer::singleShot(0, &d, [&d] {
    if (auto* lista = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* titulos = lista->header();
      titulos->setStretchLastSection(false);
      titulos->setSectionResizeMode(QHeaderView::ResizeToContents);
      titulos->setSectionResizeMode(0, QHeaderView::Stretch);
    }
  });
  d.resize(d.size().expandedTo(QSize(760, 420)));
}

int RodarTForm(TForm& f) {
  if (f.Modal()) {
    QEventLoop laco;
    QObject::connect(&f, &TForm::fechado, &laco, &QEventLoop::quit);
    QObject::connect(&f, &QObject::destroyed, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::DialogExec);
  }
  return f.ModalResult();
}
}  // namespace

int DialogosQt::MostrarSemEsperar(TfMen* caixa, bool repintar) {
  caixa->show();
  caixa->raise();
  caixa->activateWindow();   // its keys reach it: it can be closed
  if (repintar) caixa->repaint();
  aguarde_ = caixa;
  return 0;
}

int DialogosQt::Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) {
  auto caixa = std::make_unique<TfMen>();
  caixa->Preparar(titulo, texto, figura, botoes);
  if (botoes == 0) return MostrarSemEsperar(caixa.release(), true);
  return caixa->ShowModal();
}

int DialogosQt::MensagemCatalogo(const QString& titulo, const QString& texto, int figura, int botoes, int ajuda) {
  const QString pasta = PastaImagens.isEmpty() ? QStringLiteral("\\img") : PastaImagens;
  const bool semBorda = botoes != 0 && QFileInfo::exists(ResolverCaminho(pasta + QStringLiteral("\\men.bmp")));
  auto caixa = std::make_unique<TfMen>();
  caixa->PrepararCatalogo(titulo, texto, figura, botoes, ajuda, semBorda);
  if (botoes == 0) return MostrarSemEsperar(caixa.release(), false);
  return caixa->ShowModal();
}

int DialogosQt::MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>& resultados,
                               const QStringList& legendas, int segundosFechar, int segundosHabilitar) {
  auto caixa = std::make_unique<TfMen>();
  caixa->PrepararBotoes(titulo, texto, figura, resultados, legendas, segundosFechar, segundosHabilitar);
  caixa->ShowModal();
  return caixa->RespostaBotoes();
}

int DialogosQt::MensagemBotoesFocada(const QString& titulo, const QString& texto, int figura,
                                     const QList<int>& resultados, const QStringList& legendas, int emFoco) {
  auto caixa = std::make_unique<TfMen>();
  caixa->PrepararBotoes(titulo, texto, figura, resultados, legendas, 0, 0);
  caixa->FocarBotaoDoChamador(emFoco);
  caixa->ShowModal();
  return caixa->RespostaBotoes();
}

void DialogosQt::FecharMensagem() {
  if (!aguarde_) return;
  aguarde_->fecha();
  aguarde_->deleteLater();
}

int DialogosQt::PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial, int tipo,
                               QString& resposta) {
  TgetVal dialogo;
  return dialogo.GetValor(titulo, mensagem, inicial, tipo, resposta);
}

QString DialogosQt::FiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  if (partes.size() < 2) return filtro;
  QStringList saida;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString padroes = partes[i + 1];
    padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString sufixo = QStringLiteral("(%1)").arg(padroes);
    saida << (partes[i].endsWith(sufixo) ? partes[i] : partes[i] + QLatin1Char(' ') + sufixo);
  }
  return saida.join(QLatin1String(";;"));
}

QStringList DialogosQt::EscolherArquivo(const PedidoArquivo& p) {
  QFileDialog d(nullptr, p.titulo, p.pasta, FiltroQt(p.filtro));
  PrepararEscolhaArquivo(d);
  QString ext = p.extensaoPadrao;
  d.setDefaultSuffix(ext.remove(QLatin1String("*.")).remove(QLatin1Char('.')));
  if (!p.nome.isEmpty()) d.selectFile(p.nome);
  switch (p.tipo) {
    case PedidoArquivo::Abrir:
      d.setFileMode(p.varios ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
      break;
    case PedidoArquivo::Salvar:
      d.setAcceptMode(QFileDialog::AcceptSave);
      d.setFileMode(QFileDialog::AnyFile);
      break;
    case PedidoArquivo::Pasta:
      d.setFileMode(QFileDialog::Directory);
      d.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  return d.exec() == QDialog::Accepted ? d.selectedFiles() : QStringList();
}

int DialogosQt::ExecutarModal(QWidget& janela) {
  if (auto* f = qobject_cast<TForm*>(&janela)) return RodarTForm(*f);
  if (auto* d = qobject_cast<QDialog*>(&janela)) {
    const int r = d->exec();
    return r == QDialog::Rejected ? int(mrCancel) : r;
  }
  return mrCancel;
}
