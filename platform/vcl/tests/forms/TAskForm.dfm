object AskForm: TAskForm
  BorderStyle = bsDialog
  Caption = 'Question'
  ClientHeight = 100
  ClientWidth = 300
  Position = poScreenCenter
  object AnswerEdit: TEdit
    Left = 8
    Top = 8
    TabOrder = 0
  end
  object OkBtn: TButton
    Left = 8
    Top = 60
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
  object CancelBtn: TButton
    Left = 100
    Top = 60
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
end
