#include "invoicing/nfe/imprimir_envio.h"

#include <QRegularExpression>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/printing/configuracao_danfe.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/danfe_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "reports/engine/rsof1.h"

namespace {

// Denied documents are confirmed by the component too, but never printed.
bool AutorizadaImpressaoEnvio(const NotaFiscal& nota) {
  return DesfechoDocumento(nota.cStat(), nota.Confirmada(), 0).desfecho == DesfechoEnvio::Autorizada;
}

// The NFC-e print question; false when printing is declined.
bool AceitaImpressaoNfceEnvio(FormNotaFiscal& f) {
  if (gModNotFis != QLatin1String("65") || !f.vPerImpNot) return true;
  const QString cgc = f.p->FieldByName(QStringLiteral("cgc"))->AsString();
  if (!cgc.contains(QRegularExpression(QStringLiteral("[0-9]")))) return false;
  return ExibirMensagem(QStringLiteral("Imprimir Nota"), QString(), 2, 2) == 1;
}

void PrepararDanfeEnvio(TVAZaDFeDANFeReport& danfe, const tRelSof1& rel) {
  danfe.Impressora = ImpressoraAtual().nome;
  danfe.NumCopias = CopiasConfiguracaoDanfe(rel);
  danfe.MostraPreview = false;
  danfe.MostraStatus = false;
  danfe.Sistema = QStringLiteral("Zel.Kor Sistemas");
}

struct PlanoImpressaoEnvio {
  bool imprimir = true;    // not declined, not cancelled in the set-up
  bool email = false;      // the customer gets the note by e-mail
  std::unique_ptr<tRelSof1> configuracao;
};

PlanoImpressaoEnvio PlanejarImpressaoEnvio(FormNotaFiscal& f, bool autorizada) {
  PlanoImpressaoEnvio plano;
  if (!autorizada) return plano;
  if (!AceitaImpressaoNfceEnvio(f)) {
    plano.imprimir = false;
    return plano;
  }
  plano.configuracao = ConfiguracaoDanfe(gModNotFis);
  plano.imprimir = ConfirmarConfiguracaoDanfe(*plano.configuracao);
  TVAZaDFeDANFeReport* danfe = f.VAZaNFe1->DANFE();
  if (f.Variante().PreparaImpressaoEnvio && danfe) {
    PrepararDanfeEnvio(*danfe, *plano.configuracao);
    plano.email = true;
  }
  return plano;
}

void SaidasDocumentoEnvio(FormNotaFiscal& f, NotaFiscal& nota, const PlanoImpressaoEnvio& plano) {
  try {
    nota.ImprimirPDF();
  } catch (const std::exception& e) {
    RegistrarFalhaPdfEnvio(QString::fromUtf8(e.what()));
  }
  const bool producao = f.VAZaNFe1->Configuracoes().WebServices().Ambiente == TnfTipoAmbiente::taProducao;
  if (plano.email && producao) {
    try {
      f.EnviarEmailNotaCliente();
    } catch (const std::exception&) {
    }
  }
  if (!plano.imprimir) return;
  try {
    nota.Imprimir();
    if (plano.configuracao) GerarPdfAtivadoDanfe(*plano.configuracao, f.VAZaNFe1->DANFE(), nota.NFe());
  } catch (const std::exception&) {
  }
}

}  // namespace

void ImprimirDocumentosEnvio(FormNotaFiscal& f, bool offline) {
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  bool autorizada = false;
  for (int i = 0; i < notas.Count(); ++i) autorizada = autorizada || AutorizadaImpressaoEnvio(notas.Items(i));
  const PlanoImpressaoEnvio plano = PlanejarImpressaoEnvio(f, autorizada && !offline);
  for (int i = 0; i < notas.Count(); ++i) {
    NotaFiscal& nota = notas.Items(i);
    if (!offline && !AutorizadaImpressaoEnvio(nota)) continue;
    const int cod = nota.NFe().Ide.nNF;
    if (f.p->FieldByName(QStringLiteral("Cod"))->AsInteger() != cod && !f.p->Locate(QStringLiteral("Cod"), cod))
      continue;
    SaidasDocumentoEnvio(f, nota, plano);
  }
}
