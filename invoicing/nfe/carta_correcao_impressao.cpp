#include "invoicing/nfe/carta_correcao_impressao.h"

#include <QLineEdit>

#include "foundation/impressao/impressoras.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/variante_notfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/carta_correcao.h"
#include "invoicing/printing/danfe_nfe.h"
#include "foundation/ui/dialogo_impressora.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"

void CartadeCorreoEletrnica1Click(FormNotaFiscal& f) {
  if (!EscolherImpressoraDialogo(&f)) return;
  DanfeNFe& danfe = *f.Danfes->VAZaNFeDANFEQR1;
  danfe.MostraPreview = false;
  danfe.NumCopias = 1;
  if (!f.Variante().ImpressoraDoRelatorio) danfe.Impressora = ImpressoraAtual().nome;
  TVAZaNFe& componente = *f.VAZaNFe1;
  danfe.VAZaNFe = &componente;
  componente.SetDANFE(&danfe);
  const QString chave = f.eChaAceNfe->text().trimmed();
  componente.NotasFiscais().Clear();
  componente.NotasFiscais().LoadFromFile(ArquivoXmlEnvio(QStringLiteral("NFe"), chave), false);
  componente.EventoNFe().Evento.Clear();
  componente.EventoNFe().LerXML(ArquivoCartaCorrecao(QStringLiteral("NFe"), chave));
  componente.ImprimirEvento();
}
