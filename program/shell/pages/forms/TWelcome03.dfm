object Welcome03: TWelcome03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Welcome'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 11
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Welcome to Morvane''2001<.>'
      ''
      'With Morvane''2001 you prepare your 2000-01 tax return on your own'
      'computer and lodge it over the internet.'
      ''
      '<X16>- Your refund is usually issued within 14 days.'
      '<X16>- The program asks only the questions that apply to you, works'
      '<X24>out your totals and gives you an estimate of your tax.'
      '<X16>- It checks your return for errors before you lodge it.'
      ''
      '<X0>Morvane''2001 cannot be used to lodge a return for a person who'
      'has died (a date-of-death return).'
      ''
      '<S8>Copyright Revenue Office 2001. You may reproduce this program for'
      '<S8>your own use in preparing a tax return; any other reproduction'
      '<S8>needs permission.')
  end
end
