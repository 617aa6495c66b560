// The service-note road of a send: the listed notes turned into RPS of the
// service component, sent to the city under the company's next batch
// number, and each note settled by what the city answered (its NFS-e
// number, the DANFSE saved as PDF and printed).
#include <QFile>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"

#include "foundation/db/dataset.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/printing/configuracao_danfe.h"
#include "invoicing/printing/danfse.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/nfse/componente_nfse.h"
#include "platform/dfe/dfe_ssl.h"
#include "reports/engine/rsof1.h"

namespace {

const QString CabecalhoEnvioServico = QStringLiteral("Erro ao Enviar a Nota Fiscal");
constexpr int CidadeSincronaServico = 4115200;
constexpr int CidadeLoteServico = 5108402;

int LoteServico(const QString& arquivoNFe) {
  return LerValorIni(arquivoNFe, QStringLiteral("Emitente"), QStringLiteral("NumLot"), QStringLiteral("0")).toInt();
}

void AvancarLoteServico(const QString& arquivoNFe, int lote) {
  GravarValorIni(arquivoNFe, QStringLiteral("Emitente"), QStringLiteral("NumLot"), QString::number(lote + 1));
}

int CidadeServico(const QString& arquivoNFe) {
  return LerValorIni(arquivoNFe, QStringLiteral("WebService"), QStringLiteral("CODIGOMUNICIPIO"), QStringLiteral("0"))
      .toInt();
}

bool ArquivoServicoExiste(FormNotaFiscal& f) {
  TNotasFiscaisNFSe& notas = f.VAZaNFSe1->NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) {
    if (!QFile::exists(f.XmlNotaServico(notas.Items(i).IdentificacaoRps.Numero))) continue;
    AvisarXmlJaExisteEnvio();
    return true;
  }
  return false;
}

// The batch sent by the city's service; the failure text held for the end
// box, empty when the send went through or the batch was already processed.
QString TransmitirLoteServico(TVAZaNFSe& comp, const QString& arquivoNFe) {
  const int cidade = CidadeServico(arquivoNFe);
  const int lote = LoteServico(arquivoNFe);
  const QString numero = QString::number(lote);
  TChamadaNFSe& servico =
      cidade == CidadeSincronaServico ? comp.WebServices.EnviarSincrono : comp.WebServices.Enviar;
  try {
    if (cidade == CidadeSincronaServico) comp.EnviarSincrono(numero, true);
    if (cidade == CidadeLoteServico) comp.Enviar(numero, false);
  } catch (const std::exception& e) {
    const QString falha = servico.Msg.isEmpty() ? QString::fromUtf8(e.what()).toUpper() : servico.Msg;
    if (!falha.contains(QLatin1String("Lote ja processado"))) return falha;
  }
  AvancarLoteServico(arquivoNFe, lote);
  return {};
}

}  // namespace

void FormNotaFiscal::GravarNumeroNotaServico(const QString& numero) {
  GravarNotaSemGuarda([&] { p->FieldByName(QStringLiteral("NumNFS"))->SetAsString(numero); });
}

// A confirmed note: its number written, its DANFSE saved as PDF and, unless
// the set-up dialog was cancelled, printed.
void FormNotaFiscal::AssentarNotaServicoConfirmada(TNFSe& nota) {
  MudaStatusNotFis(0, 3, 0);
  GravarNumeroNotaServico(nota.Numero);
  nota.NomeArq = nota.Numero;
  DanfseRelatorio& danfse = *Danfes->VAZaNFSeDANFSeQR1;
  danfse.ImprimirDANFSEPDF(nota);
  std::unique_ptr<tRelSof1> rel = ConfiguracaoDanfe(gModNotFis);
  const bool imprimir = ConfirmarConfiguracaoDanfe(*rel);
  if (variante_.PreparaImpressaoEnvio) {
    danfse.Impressora = ImpressoraAtual().nome;
    danfse.NumCopias = CopiasConfiguracaoDanfe(*rel);
    danfse.MostraPreview = false;
    danfse.MostraStatus = false;
  }
  MudaStatusNotFis(1, 3, 0);
  rel.reset();
  if (!imprimir) return;
  try {
    danfse.ImprimirDANFSE(nota);
  } catch (const std::exception&) {
  }
}

// Within 30 days of its expiry the certificate's replacement is sought and
// its serial kept for the component's next set-up; the send goes on.
void FormNotaFiscal::ConferirCertificadoServico() {
  QDateTime vencimento;
  try {
    vencimento = VAZaNFSe1->SSL().CertDataVenc();
  } catch (const std::exception&) {
    return;
  }
  const QDateTime hoje(Relogio::Hoje(), QTime(0, 0));
  if (hoje.daysTo(vencimento) >= 30) return;
  TNotasFiscaisNFSe& notas = VAZaNFSe1->NotasFiscais();
  const QString serial = VAZaNFSe1->SSL().NumeroSerie();
  const QString cnpj = notas.Count() > 0 ? notas.Items(0).Prestador.Cnpj : QString();
  const QString novo = ProcurarNovoCertificado(serial, cnpj, hoje > vencimento);
  if (!novo.isEmpty() && novo.compare(serial, Qt::CaseInsensitive) != 0)
    GravarValorIni(arquivoNFe_, QStringLiteral("Certificado"), QStringLiteral("NumSerie"), novo);
}

// The listed notes locked (code order) and marked as being sent in one
// transaction, each decided again as stored now: a note authorised,
// cancelled or denied at another workstation since it was listed is not
// sent again (nor later marked refused over its authorisation).  False
// when refused, told after the rollback.
bool FormNotaFiscal::MarcarNotasServicoEmEnvio(const QString& chaves) {
  QList<int> codigos;
  for (const QString& c : chaves.split(u';', Qt::SkipEmptyParts)) codigos << c.toInt();
  std::sort(codigos.begin(), codigos.end());
  std::optional<RecusaNaTransacao> recusa;
  {
    TransacaoGuarda t;
    for (int c : codigos) {
      const std::optional<EstadoNota> e = EstadoNotaBloqueada(c);
      if (!e) {
        recusa = RecusaNaTransacao(QStringLiteral("Nota gerada não encontrada"),
                                   QStringLiteral("O sistema não encontrou a nota que foi gerada"));
        break;
      }
      if (e->sitNfe == 3 || e->sitNfe >= 5) {
        if (auto r = RecusaAlteracaoDocumento(*e)) recusa = CaixaDaRecusa(*r);
        break;
      }
    }
    if (!recusa) {
      ExecutarMeu(QStringLiteral("update notfis set imp = 0, sitnfe = 1, can = 0 where c = any($1::integer[])"),
                  {VetorPg(codigos)});
      t.Confirmar();
    }
  }
  p->Refresh();
  if (!recusa) return true;
  recusa->Mostrar();
  return false;
}

ResultadoEnvio FormNotaFiscal::EnviarNotaServico(const QString& chaves) {
  PrepararComponenteNFSe(chaves);
  if (ArquivoServicoExiste(*this)) return ResultadoEnvio::Recusada;
  ConferirCertificadoServico();
  for (const QString& c : chaves.split(u';', Qt::SkipEmptyParts))
    if (!p->Locate(QStringLiteral("c"), c.toInt())) return ResultadoEnvio::Falhou;
  if (!MarcarNotasServicoEmEnvio(chaves)) return ResultadoEnvio::Recusada;
  const QString guardado = TransmitirLoteServico(*VAZaNFSe1, arquivoNFe_);
  bool todas = true;
  TNotasFiscaisNFSe& notas = VAZaNFSe1->NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) {
    TNFSe& nota = notas.Items(i);
    if (!p->Locate(QStringLiteral("cod"), nota.IdentificacaoRps.Numero.toInt())) continue;
    if (nota.Confirmada) {
      AssentarNotaServicoConfirmada(nota);
      continue;
    }
    todas = false;
    MudaStatusNotFis(0, 2, 0);
    RegistrarLogServico(p->FieldByName(QStringLiteral("Cod"))->AsString());
  }
  if (!guardado.isEmpty()) ExibirMensagem(CabecalhoEnvioServico, guardado, 1, 1);
  return todas ? ResultadoEnvio::Enviada : ResultadoEnvio::Falhou;
}
