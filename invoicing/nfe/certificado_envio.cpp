// The certificate check of a send: an expired certificate (or, for the
// older form, one about to expire) is replaced from the user's store
// before the documents are signed.
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "invoicing/form/cadnotfis.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "platform/dfe/dfe_ssl.h"

bool FormNotaFiscal::ConferirCertificadoEnvio() {
  QDateTime vencimento;
  try {
    vencimento = VAZaNFe1->SSL().CertDataVenc();
  } catch (const std::exception&) {
    return true;  // no certificate to judge: signing tells what is wrong
  }
  const QDateTime hoje(Relogio::Hoje(), QTime(0, 0));
  const bool vencido = hoje > vencimento;
  if (!vencido && hoje.daysTo(vencimento) >= variante_.DiasCertificadoEnvio) return true;
  TCertificadosConf& certificados = VAZaNFe1->Configuracoes().Certificados();
  const QString serial = certificados.NumeroSerie();
  TNotasFiscais& notas = VAZaNFe1->NotasFiscais();
  const QString cnpj = notas.Count() > 0 ? notas.Items(0).NFe().Emit.CNPJCPF : QString();
  const QString novo = ProcurarNovoCertificado(serial, cnpj, vencido);
  if (novo.isEmpty() || novo.compare(serial, Qt::CaseInsensitive) == 0) {
    if (!vencido) return true;
    ExibirMensagem(QStringLiteral("Certificado digital vencido"),
                   QStringLiteral("Não pode validar a nota pois o certificado digital está vencido"), 1, 1);
    return false;
  }
  if (variante_.GravaCertificadoEnvio)
    GravarValorIni(arquivoNFe_, QStringLiteral("Certificado"), QStringLiteral("NumSerie"), novo);
  certificados.SetNumeroSerie(novo);
  return true;
}
