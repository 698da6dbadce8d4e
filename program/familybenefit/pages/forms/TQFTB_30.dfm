object QFTB_30: TQFTB_30
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capitalised Spousal Maintenance'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 579
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Capitalised maintenance for'#13#10'SName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 56
    Width = 450
    Height = 140
    Text.Strings = (
      '<T1>Was capitalised maintenance received in lieu of spousal maintenance'
      'during the 2000-2001 income year?<.>'
      ''
      'Capitalised maintenance is a capital item, for example a car, worth more'
      'than $1500 given in lieu of maintenance.')
  end
end
