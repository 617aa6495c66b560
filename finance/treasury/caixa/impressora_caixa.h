#pragma once
// The fiscal printer of the desk cash register: what the register sends,
// what it reads back and how it tells the printer's failures.  Two ways in
// reach one device (platform/impressora_fiscal.h): the text channel of the
// desk register (framed commands, the reply file) and the calls of the card
// register (state, readings, cancel, the newer coupon and the vouchers).
//
// Nothing here writes to the database; every failure only shows its message.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "foundation/decimal.h"

class ImpressoraFiscal;
class QWidget;

// The two registers differ in how they read and reduce.
enum class VarianteCaixa { Caixa, CaixaTef };

// The 16 tax rates programmed in the printer; -50000 marks an empty
// position.
using AliquotasCaixa = std::array<Decimal, 16>;
inline constexpr int AliquotaVaziaCaixa = -50000;

// Fields of the text channel.
QString CentavosComando(const Decimal& valor);              // 12,34 → "1234"
QString QuantidadeComando(const Decimal& quantidade);       // 1,5 → "0001500"
QString ValorUnitarioComando(const Decimal& valor);         // 2,5 → "00000250"
QString DescricaoComando(const QString& descricao);         // blanks to 29, cut at 29
// "F " substitution (-1), "I " exemption (0), otherwise the two-digit
// position of the first programmed rate equal to the product's, "17" when
// none is.
QString AliquotaComando(const Decimal& aliIcm, const AliquotasCaixa& aliquotas);
// The tax-rate reply: two digits of count, then four digits per rate in
// hundredths.
AliquotasCaixa LerAliquotasCaixa(const QString& linha);

// The texts of a library result and of an extended error code (empty:
// nothing to show).
QString TextoRetornoImpressora(int codigo);
QString TextoErroEstendido(int codigo);

class ImpressoraCaixa {
public:
  // The device of the desk's port (the simulated one unless a factory is
  // installed).
  explicit ImpressoraCaixa(const QString& porta);
  ~ImpressoraCaixa();
  ImpressoraCaixa(const ImpressoraCaixa&) = delete;
  ImpressoraCaixa& operator=(const ImpressoraCaixa&) = delete;

  ImpressoraFiscal& Dispositivo() { return *dispositivo_; }
  const QString& Porta() const { return porta_; }

  AliquotasCaixa aliquotas{};   // all 0 until prepared
  QString NumSerImp;            // at most 20 characters
  bool ErroNoInicio = false;    // the register cannot be used
  bool vRetEst = false;         // the extended state replies are on

  // The desk register's preparation: the port, the tax rates and the
  // serial number; a failure sets ErroNoInicio.  The register calls it only
  // for a desk that prints coupons and while the alternative library is
  // not in use.
  void Preparar();
  // The card register's creation: the extended state replies switched on.
  void HabilitarRetornoEstendido();

  // One framed command of the text channel: 0 accepted, else the printer's
  // error code.
  int Comando(const QStringList& campos);
  // The first line of the reply file; erroIo is 0 when it was read.
  static QString LerRetorno(int& erroIo);

  // Shows the text of a failing library result ("Atenção!").
  void AnalisarRetorno(int pRet);
  // Reads the printer's state and shows its NAK or error text (the flag has
  // no effect).
  void VerificarSituacaoDaImpressora(bool pExiMenPouPap = false);
  // A library result passed through both checks, returned unchanged.
  int Conferir(int resultado);
  // Cancels the last coupon through the library; true when the printer did.
  bool CancelarCupomFiscal(const QString& pMenTit);
  // The state as the sales order asks it before it runs a card sale: 0 or
  // less, the printer cannot be used.
  int EstadoImpressora();
  // The serial number asked each time the last coupon is cancelled; a
  // failure shows its text and the operation goes on.
  QString NumeroSerieCancelamento();

  void LeituraX(VarianteCaixa variante);
  void ReducaoZ(VarianteCaixa variante);
  // The fiscal memory reading: the dialog, then command 08 by reduction
  // counters or by dates.
  void LeituraMemoria(QWidget* dono);
  void AbrirGaveta();
  void Autenticar();
  // The supply (suprimento) or withdrawal voucher; false after its message.
  bool Comprovante(bool suprimento, const Decimal& valor);
  void FecharPorta();

private:
  // A reply file read after a command, with its messages; false sets
  // ErroNoInicio.
  bool LerRetornoPreparacao(const QString& titulo, QString& linha);

  QString porta_;
  std::unique_ptr<ImpressoraFiscal> dispositivo_;
};
