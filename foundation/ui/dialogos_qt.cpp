#include "foundation/ui/dialogos_qt.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "foundation/ui/form.h"

namespace {
QMessageBox::Icon Icone(int figura) {
  switch (figura) {
    case 1: return QMessageBox::Critical;
    case 2: return QMessageBox::Question;
    case 3: return QMessageBox::Warning;
    case 4: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString Linhas(QString texto) { return texto.replace(QLatin1Char('|'), QLatin1Char('\n')); }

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

int DialogosQt::Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) {
  if (botoes == 0) {
    auto* aviso = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(titulo.toHtmlEscaped(),
                                                                  Linhas(texto).toHtmlEscaped().replace('\n', "<br>")));
    aviso->setWindowFlags(Qt::Dialog);
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setWindowTitle(QStringLiteral("Mensagem"));
    aviso->setMargin(20);
    aviso->show();
    aviso->repaint();
    aguarde_ = aviso;
    return 0;
  }
  QMessageBox caixa(Icone(figura), QStringLiteral("Mensagem"), titulo);
  caixa.setInformativeText(Linhas(texto));
  QAbstractButton* sim = nullptr;
  if (botoes == 2 || botoes == 3) {
    sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    caixa.setEscapeButton(nao);
    caixa.setDefaultButton(botoes == 2 ? static_cast<QPushButton*>(sim) : nao);
  } else {
    QPushButton* ok = caixa.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    caixa.setEscapeButton(ok);
    if (botoes == 1) sim = ok;
  }
  caixa.exec();
  return sim && caixa.clickedButton() == sim ? 1 : 2;
}

void DialogosQt::FecharMensagem() {
  if (aguarde_) aguarde_->close();
}

int DialogosQt::PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial,
                               int, QString& resposta) {
  QInputDialog d;
  d.setWindowTitle(titulo);
  d.setLabelText(mensagem);
  d.setTextValue(inicial);
  d.setOkButtonText(QStringLiteral("Confirma"));
  d.setCancelButtonText(QStringLiteral("Cancelar"));
  const int r = d.exec() == QDialog::Accepted ? 1 : 2;
  resposta = r == 1 ? d.textValue() : QString();
  return r;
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
