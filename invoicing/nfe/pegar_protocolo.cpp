#include "invoicing/nfe/pegar_protocolo.h"

#include <QFile>
#include <QPlainTextEdit>

#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/visualizar_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {

void LogProtocolo(FormNotaFiscal& f, int cStat) {
  RegistrarLogEnvio(QStringLiteral("Alertas"), f.p->FieldByName(QStringLiteral("Cod"))->AsString(),
                    TextoStatusEnvio(f.VAZaNFe1->WebServices().Enviar().cStat, cStat));
}

}  // namespace

DesfechoProtocolo DesfechoConsultaProtocolo(int cStat) {
  switch (cStat) {
    case 100:
    case 150:
      return DesfechoProtocolo::Autorizada;
    case 110:
    case 301:
    case 302:
    case 303:
      return DesfechoProtocolo::Denegada;
    case 999:
      return DesfechoProtocolo::Digitacao;
    case 101:
    case 151:
    case 155:
      return DesfechoProtocolo::Inalterada;
    default:
      return cStat > 200 ? DesfechoProtocolo::Falha : DesfechoProtocolo::Inalterada;
  }
}

void PegarProtocolo(FormNotaFiscal& f) {
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  notas.Clear();
  const QString chave = f.eChaAceNfe->text();
  const QString arquivo = ArquivoXmlEnvio(f.vPasNot, chave);
  if (!QFile::exists(arquivo)) {
    DialogosAtuais().Mensagem(QStringLiteral("Zelkor"), QStringLiteral("XML não encontrado, cancele essa nota e gere outra"),
                              0, 1);
    return;
  }
  notas.LoadFromFile(arquivo, false);
  f.VAZaNFe1->Consultar();
  MemoRespForm(f).setPlainText(f.VAZaNFe1->WebServices().Consulta().RetWS);
  NotaFiscal& nota = notas.Items(0);
  const int cStat = nota.cStat();
  switch (DesfechoConsultaProtocolo(cStat)) {
    case DesfechoProtocolo::Autorizada:
      f.MudaStatusNotFis(1, 3, 0);
      nota.GravarXML(NomeXmlEnvio(f.vPasNot, chave), PastaXmlEnvio(f.vPasNot));
      nota.Imprimir();
      notas.ImprimirPDF();
      break;
    case DesfechoProtocolo::Denegada:
      LogProtocolo(f, cStat);
      f.MudaStatusNotFis(1, 6, 1);
      nota.GravarXML(NomeXmlEnvio(f.vPasNot, chave), PastaXmlEnvio(f.vPasNot));
      break;
    case DesfechoProtocolo::Digitacao:
      f.MudaStatusNotFis(0, 0, 0);
      break;
    case DesfechoProtocolo::Falha:
      LogProtocolo(f, cStat);
      f.MudaStatusNotFis(0, 2, 0);
      QFile::remove(arquivo);
      break;
    case DesfechoProtocolo::Inalterada:
      LogProtocolo(f, cStat);
      break;
  }
}
