object QFTB_57: TQFTB_57
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 583
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>You have entered the spousal maintenance information of everybody'
      'who needs it. Do you want to continue to the next section of the claim?<.>'
      ''
      'Select "No" to review the spousal maintenance information.')
  end
end
