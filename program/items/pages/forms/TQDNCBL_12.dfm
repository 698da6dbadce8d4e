object QDNCBL_12: TQDNCBL_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 391
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ActivityTitle: TLabel
    Left = 8
    Top = 12
    Font.Style = [fsBold]
    Caption = 'Business activity:'
  end
  object ActivityLbl: TLabel
    Left = 130
    Top = 12
    Caption = ''
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object BodyLbl: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>The loss from this business activity may be offset.<.>'
      ''
      'As the Commissioner will exercise his discretion, you may offset the loss'
      'from this activity against your other income.')
  end
end
