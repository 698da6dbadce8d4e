object TestWorksheetPage: TTestWorksheetPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Test worksheet'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4256
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object NameEdit: TTaxEdit
    Left = 120
    Top = 8
    Width = 200
    Height = 21
    TabOrder = 0
    Tag = 710
    MaxLength = 30
  end
  object RateEdit: TTaxEdit
    Left = 120
    Top = 36
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 711
    NumericType = ntCurrency
  end
  object DoubleLbl: TLabel
    Left = 240
    Top = 40
    Width = 100
    Height = 13
  end
  object TextLbl1: TTextLbl
    Left = 40
    Top = 80
    Width = 400
    Height = 20
    Text.Strings = (
      'The amount of the return: <V931>.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Image1: TImage
    Tag = 4321
    Left = 8
    Top = 80
    Width = 24
    Height = 24
    Cursor = crHandPoint
    OnClick = Image1Click
  end
end
