object QDNCBL_13: TQDNCBL_13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 392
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
      '<T1>This loss is deferred.<.>'
      ''
      'The business activity does not satisfy any of the tests and the'
      'Commissioner has not exercised his discretion. The loss can be offset'
      'against future income from the same activity.')
  end
end
