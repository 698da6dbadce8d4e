object QEFT_00: TQEFT_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Electronic Funds Transfer'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 652
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = EftYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl2: TTextLbl
    Left = 8
    Top = 190
    Width = 450
    Height = 159
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>By using EFT, the Corvath Revenue Commission can deposit your tax refund '
      'and family tax benefit payment where applicable directly into the bank, '
      'credit union or building society account of your choice. EFT gives you '
      'quicker access to your money.'
      '<Y70>Direct refund is not available on the full range of accounts.'
      'If you are in doubt, check with your financial institution.'
      '<Y110>If you answer <T1>yes<.> to this question, you do not authorise the Corvath Revenue'
      'Commission to deduct any amounts of tax payable from the account.')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Do you wish to use <C12;T1;J652>electronic funds transfer<.;T1> (EFT) to receive your'
      'tax refund or family tax benefit payment where applicable?<.>')
  end
end
