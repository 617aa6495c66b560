#include "invoicing/nfe/certificado_novo.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <vector>

#include "foundation/dialogos.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "platform/certificados_usuario.h"

namespace {
const QString FormatoDataCertificado = QStringLiteral("dd/MM/yyyy");

// False when a search already ran today (and todoDia is off); the date is
// written either way.
bool BuscaDoDia(bool todoDia) {
  const QString hoje = Relogio::Hoje().toString(FormatoDataCertificado);
  const bool jaBuscou = LerTabelaConfig(QStringLiteral("DatTesCer"), QStringLiteral("01/01/1900")) == hoje;
  GravarTabelaConfig(QStringLiteral("DatTesCer"), hoje);
  return todoDia || !jaBuscou;
}

bool Substituto(const CertificadoUsuario& c, const QString& serial, const QString& cnpj, const QDateTime& inicioHoje) {
  return c.numeroSerie != serial && c.temChave && c.inicio.isValid() && c.inicio <= inicioHoje &&
         c.fim >= inicioHoje && !cnpj.isEmpty() && c.assunto.contains(cnpj);
}

// The store's certificates as a list to choose from; empty when cancelled.
QString EscolherCertificadoLoja(QWidget* dono, const std::vector<CertificadoUsuario>& lista, QDateTime& fim) {
  QDialog dialogo(dono);
  dialogo.setObjectName(QStringLiteral("fEscolhaCertificado"));
  dialogo.setWindowTitle(QStringLiteral("Certificados"));
  auto* itens = new QListWidget(&dialogo);
  itens->setObjectName(QStringLiteral("lbCertificados"));
  for (const CertificadoUsuario& c : lista)
    itens->addItem(c.numeroSerie + QStringLiteral(" - ") + c.titular + QStringLiteral(" - ") +
                   c.validade.toString(FormatoDataCertificado));
  itens->setCurrentRow(0);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  auto* vertical = new QVBoxLayout(&dialogo);
  vertical->addWidget(itens);
  vertical->addWidget(botoes);
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted || itens->currentRow() < 0) return {};
  fim = lista[itens->currentRow()].fim;
  return lista[itens->currentRow()].numeroSerie;
}

EscolhaCertificadoNota& EscolhaInstaladaCertificado() {
  static EscolhaCertificadoNota escolha;
  return escolha;
}

// The shared chooser when the main window installed it; its last day of
// validity counts to the end of that day.
QString EscolherCertificadoInstalado(QWidget* dono, const QString& senha, const std::vector<CertificadoUsuario>& lista,
                                     QDateTime& fim) {
  if (!EscolhaInstaladaCertificado() || !dono) return EscolherCertificadoLoja(dono, lista, fim);
  QString numeroSerie;
  QDate validade;
  if (!EscolhaInstaladaCertificado()(*dono, senha, numeroSerie, validade)) return {};
  fim = validade.isValid() ? QDateTime(validade, QTime(23, 59, 59)) : QDateTime();
  return numeroSerie;
}

QString AvisarVencimento(QWidget* dono, const CertificadoUsuario& atual, const std::vector<CertificadoUsuario>& lista,
                         const QString& serial, const QString& senha) {
  const QDateTime vence = atual.fim.toLocalTime();
  const QDateTime agora = Relogio::Agora();
  const QDate hoje = agora.date();
  const QString hora = vence.toString(QStringLiteral("HH:mm"));
  const bool venceu = vence.date() < hoje ||
                      (vence.date() == hoje && agora.toString(QStringLiteral("HH:mm")) > hora);
  const int r = ExibirMensagemBotoes(
      QStringLiteral("Certificado ") + (venceu ? QStringLiteral("venceu") : QStringLiteral("vence")) +
          QStringLiteral(" dia ") + vence.toString(FormatoDataCertificado) + QStringLiteral(" às ") + hora,
      QStringLiteral("Entre em contato com a empresa onde foi comprado (Correio, Serasa, etc) e peça renovação."),
      vence.date() < hoje ? 1 : 4, {1, 2}, {QStringLiteral("Já instalei novo"), QStringLiteral("Ainda não comprei")});
  if (r != 1) return venceu ? QString() : serial;
  QDateTime fim;
  const QString escolhido = EscolherCertificadoInstalado(dono, senha, lista, fim);
  if (escolhido.isEmpty()) return {};
  if (fim < QDateTime(hoje, QTime(0, 0))) {
    ExibirMensagem(QStringLiteral("Certificado vencido"),
                   QStringLiteral("Você escolheu um certificado vencido, por favor escolha outro"), 1, 1);
    return {};
  }
  return escolhido;
}
}  // namespace

void DefinirEscolhaCertificadoNota(EscolhaCertificadoNota escolha) { EscolhaInstaladaCertificado() = std::move(escolha); }

QString ProcurarNovoCertificado(QWidget* dono, const QString& Serial, const QString& Cnpj, const QString& senha,
                                bool todoDia) {
  if (!BuscaDoDia(todoDia)) return {};
  const std::vector<CertificadoUsuario> lista = ListarCertificadosUsuario(senha);
  if (lista.empty()) return {};
  const QString serial = Serial.trimmed().toUpper();
  const QDateTime inicioHoje(Relogio::Hoje(), QTime(0, 0));
  for (const CertificadoUsuario& c : lista)
    if (Substituto(c, serial, Cnpj, inicioHoje)) return c.numeroSerie;
  for (const CertificadoUsuario& c : lista)
    if (c.numeroSerie == serial) return AvisarVencimento(dono, c, lista, serial, senha);
  ExibirMensagem(QStringLiteral("Certificado não encontrado"),
                 QStringLiteral("O certificado de número de série ") + serial +
                     QStringLiteral(" não está entre os certificados instalados."),
                 1, 1);
  return {};
}
