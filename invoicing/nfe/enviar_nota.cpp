// The send of the invoice form: guards, then the NF-e/NFC-e road through
// the component (prepare, archive, generate, send, settle each document,
// print), or the service-note road installed by its own module.
#include "invoicing/nfe/enviar_nota.h"

#include <QDir>
#include <QFile>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/conferencia_estoque_cadastro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/conselho_envio.h"
#include "invoicing/nfe/pegar_protocolo.h"
#include "invoicing/nfe/selecionar_notas_envio.h"
#include "invoicing/nfe/verificar_dados_envio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {

const QString CabecalhoEnvio = QStringLiteral("Erro ao Enviar a Nota Fiscal");

ResultadoEnvio EnvioServicoCidade(FormNotaFiscal& f, const QString& chaves) { return f.EnviarNotaServico(chaves); }

EnvioNotaServico& EnvioServicoInstalado() {
  static EnvioNotaServico envio = EnvioServicoCidade;
  return envio;
}

int CampoInteiroEnvio(FormNotaFiscal& f, const char* campo) {
  return f.p->FieldByName(QLatin1String(campo))->AsInteger();
}

void PararEnvio(const QString& titulo, const QString& texto) { ExibirMensagem(titulo, texto, 1, 1); }

// SitNfe 3, 5 and 6 end the operation silently after their notice.
void ConferirSituacaoEnvio(FormNotaFiscal& f) {
  const int sit = CampoInteiroEnvio(f, "SitNfe");
  if (sit == 3) {
    if (ExibirMensagem(CabecalhoEnvio,
                       QStringLiteral("Essa Nota Fiscal já foi enviada para Receita Estadual, Deseja Imprimir?"), 2,
                       2) == 1)
      f.ImprimirNFe1Click();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (sit == 5 || sit == 6) {
    f.AvisoNfe(sit);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

// The city of Várzea Grande refuses a service note whose customer's name
// holds an ampersand.
bool RecusadaVarzeaGrandeEnvio(FormNotaFiscal& f) {
  if (gModNotFis != QLatin1String("01") ||
      LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("WebService"), QStringLiteral("CODIGOMUNICIPIO"),
                  QStringLiteral("0")) != QLatin1String("5108402") ||
      !f.p->FieldByName(QStringLiteral("RazSoc"))->AsString().contains(u'&'))
    return false;
  PararEnvio(QStringLiteral("Não pode enviar nota!"),
             QStringLiteral("A prefeitura de Várzea Grande - MT não permite o envio de nota fiscal cujo nome do "
                            "cliente tenha o caracter E comercial. Ajuste o nome e envie novamente."));
  return true;
}

// With the installation's check on, the stock of every product is recounted
// first; an item whose fiscal stock would fall below -1 stops the send.
bool EstoqueInsuficienteEnvio(FormNotaFiscal& f) {
  if (!OpcaoInstalacaoLigada(QStringLiteral("VerificarEstoqueEnvio"))) return false;
  ConferirEstoqueCadastroProdutos();
  f.qIte->Refresh();
  bool insuficiente = false;
  for (f.qIte->First(); !f.qIte->Eof() && !insuficiente; f.qIte->Next()) {
    TField* estoque = f.qIte->FieldByName(QStringLiteral("EstFis"));
    insuficiente = !estoque->IsNull() && estoque->AsCurrency() < Decimal(-1);
  }
  if (!insuficiente) return false;
  PararEnvio(QStringLiteral("Estoque insuficiente"),
             QStringLiteral("Existem produtos com estoque insuficiente para enviar para o cliente, favor rever os "
                            "itens"));
  return true;
}

// Instalments that add up to zero: refused, and the payment conditions open.
bool ParcelasZeradasEnvio(FormNotaFiscal& f) {
  if (gModNotFis == QLatin1String("65")) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select count(*), coalesce(sum(val), 0) from parnotfi where cnotfis = $1"),
      {CampoInteiroEnvio(f, "c")});
  if (InteiroEm(r, 0, 0) == 0 || !(DecimalEm(r, 0, 1) == Decimal())) return false;
  PararEnvio(CabecalhoEnvio, QStringLiteral("Total das Parcelas estão zeradas.|Pressione Ok para corrigir."));
  f.SpeedButton6Click();
  return true;
}

void CriarPastasEnvio() {
  for (const char* pasta : {"", "NFe", "NFCe", "recnfe"})
    QDir().mkpath(PastaXmlEnvio(QLatin1String(pasta)));
}

// The protocol query of an interrupted send; false when it failed (told).
bool ConsultarInterrompidaEnvio(FormNotaFiscal& f) {
  if (CampoInteiroEnvio(f, "SitNfe") != 1) return true;
  try {
    PegarProtocolo(f);
    return true;
  } catch (const std::exception& e) {
    const QString texto = QString::fromUtf8(e.what());
    PararEnvio(CabecalhoEnvio, MaiusculasConselho(texto).contains(QLatin1String("12007"))
                                   ? QStringLiteral("O sistema não conseguiu acessar o servidor da Receita, "
                                                    "possivelmente você está sem internet.")
                                   : texto);
    return false;
  }
}

void MarcarSubstituicaoTributaria(FormNotaFiscal& f) {
  if (!f.qImp->Active()) return;
  for (f.qImp->First(); !f.qImp->Eof(); f.qImp->Next())
    if (f.qImp->FieldByName(QStringLiteral("Imp"))->AsString().trimmed() == QLatin1String("ICMSSUB")) f.TemST = true;
}

}  // namespace

void InstalarEnvioNotaServico(EnvioNotaServico envio) {
  EnvioServicoInstalado() = envio ? std::move(envio) : EnvioNotaServico(EnvioServicoCidade);
}

// lidaEmProcesso: the note was read in process (an interrupted send whose
// protocol query left it so) and is sent again as it is.
ResultadoEnvio EnviarNotaFiscalEletronica(FormNotaFiscal& f, const QString& chaves, bool lidaEmProcesso);
ResultadoEnvio EnviarNotaOffLineArquivada(FormNotaFiscal& f);

ResultadoEnvio EnviarNota(FormNotaFiscal& f, bool pTod) {
  if (!VerificarAcesso(QStringLiteral("CadNotFis.AutUso"))) return ResultadoEnvio::Recusada;
  if (RecusadaVarzeaGrandeEnvio(f)) return ResultadoEnvio::Recusada;
  ConferirSituacaoEnvio(f);
  // A note emitted off-line goes to the authority as it was signed then.
  if (!pTod && CampoInteiroEnvio(f, "SitNfe") == 7) return EnviarNotaOffLineArquivada(f);
  if (EstoqueInsuficienteEnvio(f)) return ResultadoEnvio::Recusada;
  if (!VerificarDadosEnvio(f)) return ResultadoEnvio::Recusada;
  if (ParcelasZeradasEnvio(f)) return ResultadoEnvio::Recusada;
  CriarPastasEnvio();
  if (f.p->Editando()) f.p->Post();
  if (!ConsultarInterrompidaEnvio(f)) return ResultadoEnvio::Recusada;
  // The selection of every note of the day lists none in process.
  const bool lidaEmProcesso = !pTod && CampoInteiroEnvio(f, "SitNfe") == 1;
  const bool eletronica = gModNotFis == QLatin1String("55") || gModNotFis == QLatin1String("65");
  if (eletronica) MarcarSubstituicaoTributaria(f);
  const QString chaves = pTod ? SelecionarNotasEnvio(f) : f.p->FieldByName(QStringLiteral("c"))->AsString();
  if (chaves.isEmpty()) return ResultadoEnvio::Recusada;
  if (eletronica) return EnviarNotaFiscalEletronica(f, chaves, lidaEmProcesso);
  return EnvioServicoInstalado()(f, chaves);
}
