#pragma once
// The transfers page of the production request: the request's transfers,
// the dialog "Inserindo Transferência", and the items of the selected
// transfer with their totals, entered through the item dialog.
#include <QObject>

class TcadPedPro;

class PaginaTransferencias : public QObject {
  Q_OBJECT
public:
  explicit PaginaTransferencias(TcadPedPro& form);

  // The transfers of the request shown (0: none).
  void Mostrar(int codPedPro);
  int TransferenciaSelecionada() const;

  void Inserir();
  void Alterar();
  void Excluir();
  void InserirItens();
  void ExcluirItem();

private:
  void PrepararGrades();
  void MostrarItens(int selecionar = 0);
  void Somar();
  // The transfer panel in its dialog; true when confirmed with valid data.
  bool EditarNoPainel();
  void DescreverCelula();
  void DescreverEtapa();

  TcadPedPro& form_;
  int codPedPro_ = 0;
};
