#include "nfe/services/webservices_nfe.h"

#include "nfe/model/documentos_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

// In the order of the service table.
TWebServices::TWebServices(TVAZaNFe& AOwner)
    : owner_(AOwner),
      statusServico_(std::make_unique<TNFeStatusServico>(AOwner)),
      enviar_(std::make_unique<TNFeRecepcao>(AOwner, AOwner.NotasFiscais())),
      retorno_(std::make_unique<TNFeRetRecepcao>(AOwner, AOwner.NotasFiscais())),
      recibo_(std::make_unique<TNFeRecibo>(AOwner, AOwner.NotasFiscais())),
      consulta_(std::make_unique<TNFeConsulta>(AOwner, AOwner.NotasFiscais())),
      inutilizacao_(std::make_unique<TNFeInutilizacao>(AOwner)),
      consultaCadastro_(std::make_unique<TNFeConsultaCadastro>(AOwner)),
      envEvento_(std::make_unique<TNFeEnvEvento>(AOwner, AOwner.EventoNFe())),
      administrarCSCNFCe_(std::make_unique<TAdministrarCSCNFCe>(AOwner)),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(AOwner)),
      envioWebService_(std::make_unique<TNFeEnvioWebService>(AOwner)) {}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(int ALote, bool ASincrono, bool AZipado) {
  return Envia(QString::number(ALote), ASincrono, AZipado);
}

// A failure the log handler took answers false: the caller must not take
// an unsent batch for a sent one.
bool TWebServices::Envia(const QString& ALote, bool ASincrono, bool AZipado) {
  TNFeRecepcao& envio = *enviar_;
  envio.Clear();
  retorno_->Clear();
  envio.Lote = ALote;
  envio.Sincrono = ASincrono;
  envio.Zipado = AZipado;
  if (!envio.Executar()) {
    envio.GerarException(envio.Msg);
    return false;
  }
  if (ASincrono && (envio.Recibo.trimmed().isEmpty() || envio.cStat != 103)) return true;
  retorno_->Recibo = envio.Recibo;
  if (!retorno_->Executar()) {
    retorno_->GerarException(retorno_->Msg);
    return false;
  }
  return true;
}

bool TWebServices::Inutiliza(const QString& ACNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
                             int NumeroInicial, int NumeroFinal) {
  const QString digitos = ExtrairDigitos(ACNPJ);
  if (!VerificarCNPJCPF(digitos))
    throw EVAZaNFeException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
  TNFeInutilizacao& inut = *inutilizacao_;
  inut.CNPJ = digitos;
  inut.Modelo = Modelo;
  inut.Serie = Serie;
  inut.Ano = Ano;
  inut.NumeroInicial = NumeroInicial;
  inut.NumeroFinal = NumeroFinal;
  inut.SetJustificativa(AJustificativa);
  if (inut.Executar()) return true;
  inut.GerarException(inut.Msg);
  return false;
}
