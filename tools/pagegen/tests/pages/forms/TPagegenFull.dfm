object PagegenFull: TPagegenFull
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Caption = 'A generated page'
  OnShow = FormShow
  object Box1: TGroupBox
    Left = 8
    Top = 8
    Width = 300
    Height = 100
    Caption = 'Details'
    object NameEdit: TEdit
      Left = 8
      Top = 20
      Width = 200
      Height = 21
      TabOrder = 0
      OnChange = DetailsChanged
    end
    object AgreeCheck: TCheckBox
      Left = 8
      Top = 50
      Width = 200
      Height = 17
      Caption = 'I agree'
      TabOrder = 1
      OnClick = DetailsChanged
    end
  end
end
