// The menu items "Enviar NF-e" (tag 1), "Enviar Todas NF-e" (tag 2) and the
// toolbar button (tag 0): the checks of the machine and of the note that
// come before a send, then the send.
#include <QAction>
#include <QPushButton>

#include <QRegularExpression>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/internet/rede.h"
#include "business/chave_acesso.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/certificado_testado.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/enviar_nota.h"

namespace {

// An export note carries no Brazilian documents; false when the shipping
// data were not given yet.
bool ConferirExportacaoEnvio(FormNotaFiscal& f) {
  const QString zerado = QStringLiteral("00.000.000/0000-00");
  TDataSet* p = f.p;
  if (!p->FieldByName(QStringLiteral("Cfop"))->AsString().startsWith(u'7') ||
      p->FieldByName(QStringLiteral("Cgc"))->AsString() == zerado)
    return true;
  p->Edit();
  p->FieldByName(QStringLiteral("cgc"))->SetAsString(zerado);
  p->FieldByName(QStringLiteral("insest"))->SetAsString(QStringLiteral("ISENTO"));
  p->FieldByName(QStringLiteral("cep"))->SetAsString(QStringLiteral("00000-000"));
  p->Post();
  return ExibirMensagem(QStringLiteral("Dados de Embarque para Exportção"), QStringLiteral("Já foi informado"), 2, 2) ==
         1;
}

// A Bahia NF-e carries the state registration as bare digits: blanks
// around it are dropped, the digits kept as text (read as a number, the
// leading zeros of a registration were lost).  Anything else stays.
void AjustarInscricaoBahiaEnvio(FormNotaFiscal& f) {
  TDataSet* p = f.p;
  if (p->FieldByName(QStringLiteral("uf"))->AsString() != QLatin1String("BA") ||
      p->FieldByName(QStringLiteral("Mod"))->AsString() != QLatin1String("55"))
    return;
  const QString atual = p->FieldByName(QStringLiteral("InsEst"))->AsString();
  const QString digitos = atual.trimmed();
  static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
  if (digitos == atual || !soDigitos.match(digitos).hasMatch()) return;
  try {
    p->Edit();
    p->FieldByName(QStringLiteral("InsEst"))->SetAsString(digitos);
    p->Post();
  } catch (const std::exception&) {
    p->Cancel();  // the note stays as it was
  }
}

// States that demand weight and volume: a note of one of them without any
// weight in its volumes is not sent; Sim opens the volumes dialog.
bool PesoVolumeInformadoEnvio(FormNotaFiscal& f) {
  const QString uf = f.p->FieldByName(QStringLiteral("uf"))->AsString();
  if (ExecutarMeu(QStringLiteral("select 1 from pesvolobr where codest = $1 and obr = 1"), {uf}).Linhas() == 0)
    return true;
  const ResultadoPg pesos = ExecutarMeu(
      QStringLiteral("select coalesce(sum(pesbru), 0), coalesce(sum(pesliq), 0) from volnotfi where codnotfis = $1"),
      {f.p->FieldByName(QStringLiteral("c"))->AsInteger()});
  if (Decimal() < DecimalEm(pesos, 0, 0) || Decimal() < DecimalEm(pesos, 0, 1)) return true;
  if (ExibirMensagem(QStringLiteral("Não Foi Informado Peso/Volume"),
                     QStringLiteral("É obrigadótio informar Peso/Volume para o estado: ") + uf +
                         QStringLiteral("\n\nDeseja Informa o Peso/Volume?"),
                     1, 2) == 1)
    f.Volumes1Click();
  return false;
}

// Once per run, before the first send: the service-status query reads the
// NF-e settings itself and tries the certificate.
void TestarCertificadoEnvio() {
  if (gCertificadoTestado) return;
  ExibirMensagem(QStringLiteral("Testando o certificado digital"),
                 QStringLiteral("O sistema está testando o certificado, aguarde um instante"), 4, 0);
  try {
    ConsultarStatusServicoNFe({}, {}, {}, {});
  } catch (...) {
    FecharMensagem();
    throw;
  }
  gCertificadoTestado = true;
  FecharMensagem();
}

void EnviarTodasNFe1Click(FormNotaFiscal& f, int tag) {
  TestarCertificadoEnvio();
  if (!ConectadoInternet()) {
    ExibirMensagem(QStringLiteral("Não foi possível enviar as notas"), QStringLiteral("O computador está sem internet"),
                   1, 1);
    return;
  }
  if (!ConferirExportacaoEnvio(f)) return;
  AjustarInscricaoBahiaEnvio(f);
  if (!PesoVolumeInformadoEnvio(f)) return;
  try {
    EnviarNota(f, tag == 2);
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) throw;
  }
}

}  // namespace

void LigarEnvioNota(FormNotaFiscal& f) {
  QObject::connect(f.EnviarNFe1, &QAction::triggered, &f, [&f] { EnviarTodasNFe1Click(f, 1); });
  QObject::connect(f.EnviarTodasNFe1, &QAction::triggered, &f, [&f] { EnviarTodasNFe1Click(f, 2); });
  QObject::connect(f.bEnvNfe, &QPushButton::clicked, &f, [&f] { EnviarTodasNFe1Click(f, 0); });
}
